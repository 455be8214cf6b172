// Reads a PNG file back with libpng, as an image viewer would: its size, bit
// depth, colour type, palette and one palette index per pixel. The one PNG
// reader of the tests.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "graphics/Graphics.h"

namespace wellrun::testing {

struct DecodedPng {
  bool ok = false;  // false: not a PNG, or cut short
  unsigned width = 0;
  unsigned height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;  // row by row, one palette index a pixel

  std::uint8_t Index(unsigned x, unsigned y) const {
    return indices[static_cast<std::size_t>(y) * width + x];
  }
  Rgb Colour(unsigned x, unsigned y) const { return palette.at(Index(x, y)); }
};

DecodedPng DecodePng(std::string_view bytes);
DecodedPng DecodePng(const std::vector<std::uint8_t>& bytes);

}  // namespace wellrun::testing
