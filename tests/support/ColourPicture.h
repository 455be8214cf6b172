// Compares a full-colour picture (an anti-aliased plot) with its reference
// PNG kept in the repository by decoded pixels: a pixel counts as different
// when a channel differs by more than a little (anti-aliasing and glyph
// edges may vary with the libraries' versions), and the pictures match when
// few pixels differ. On a mismatch the picture is written beside the
// reference as <name>.actual.png; with WELLRUN_UPDATE_REFERENCES=1 it
// becomes the reference.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace wellrun::testing {

struct ColourPixels {
  bool ok = false;
  unsigned width = 0;
  unsigned height = 0;
  std::vector<std::uint8_t> rgb;  // three bytes a pixel, row by row

  const std::uint8_t* At(unsigned x, unsigned y) const {
    return rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
  }
};

// Any PNG decoded to 8-bit RGB.
ColourPixels DecodeColourPng(std::string_view bytes);

::testing::AssertionResult MatchesReferencePlot(const std::filesystem::path& reference,
                                                std::string_view png);

}  // namespace wellrun::testing
