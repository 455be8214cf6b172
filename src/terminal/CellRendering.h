// Shows a graphics frame on terminal character cells: each cell a braille
// dot pattern of its block of pixels, with the text of the mode's text grid
// laid over it so every label stays readable.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "console/Graphics.h"
#include "console/Screen.h"

namespace wellrun {

// A copy of a graphics frame: its size, palette and palette-indexed pixels,
// row by row.
struct PixelFrame {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;

  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
  bool operator==(const PixelFrame& other) const {
    return width == other.width && height == other.height && pixels == other.pixels &&
           palette.size() == other.palette.size() &&
           std::equal(palette.begin(), palette.end(), other.palette.begin(),
                      [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; });
  }
};

// One terminal cell: a Unicode glyph in a PC foreground and background colour.
struct GlyphCell {
  char32_t glyph = U' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const GlyphCell&) const = default;
};

// Renders the frame onto cols x rows cells (row by row). Each cell covers an
// equal share of the frame. Its background is the commonest colour of its
// block (the paper: black, or the chart's fill); the pixels of other colours
// set the braille dots of a 2 x 4 pattern, drawn in the commonest of those
// colours. Pixels under non-blank text cells are left out, since the text
// itself is laid over: each run of text keeps its characters side by side at
// the scaled place of its first cell, moved up to four rows down or up when
// it would cover text placed before.
std::vector<GlyphCell> RenderFrameCells(const PixelFrame& frame, const Screen& textGrid,
                                        int cols, int rows);

}  // namespace wellrun
