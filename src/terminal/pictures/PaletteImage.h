// A copy of a graphics frame as the terminal shows it: size, palette,
// palette-indexed pixels, and where its paper is (the viewport's fill inside
// the viewport, colour 0 around it), so that lines can be told from paper.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "graphics/Graphics.h"
#include "graphics/PixelMapping.h"

namespace wellrun {

struct PaletteImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;  // row by row
  std::optional<PixelRect> viewport = std::nullopt;
  std::uint8_t viewportPaper = 0;  // the commonest colour inside the viewport

  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool InViewport(int x, int y) const {
    return viewport && x >= viewport->left && x <= viewport->right && y >= viewport->top &&
           y <= viewport->bottom;
  }
  // The colour of the paper under a pixel: what it shows where nothing is drawn.
  std::uint8_t Paper(int x, int y) const { return InViewport(x, y) ? viewportPaper : 0; }

  bool operator==(const PaletteImage& other) const {
    return width == other.width && height == other.height && pixels == other.pixels &&
           viewport == other.viewport && viewportPaper == other.viewportPaper &&
           palette.size() == other.palette.size() &&
           std::equal(palette.begin(), palette.end(), other.palette.begin(),
                      [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
  }
};

// The frame of a graphics mode as it stands, with its viewport and paper.
PaletteImage CopySurface(const Graphics& graphics);

}  // namespace wellrun
