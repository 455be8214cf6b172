// Shows a graphics frame on terminal character cells: each cell a braille
// pattern of 2 x 4 dots over its share of the frame, with the text of the
// mode's text grid laid over it phrase by phrase, so every label reads as
// it does on the screen.
#pragma once

#include <cstdint>
#include <vector>

#include "console/Screen.h"
#include "terminal/pictures/PaletteImage.h"

namespace wellrun {

// One terminal cell: a Unicode glyph in a PC foreground and background colour.
struct GlyphCell {
  char32_t glyph = U' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const GlyphCell&) const = default;
};

// Renders the frame onto cols x rows cells (row by row), each cell covering
// an equal share of it. A pixel that differs from the paper under it (the
// viewport's fill inside the viewport, colour 0 around it) is drawn: it
// turns on the braille dot whose share it falls in, so one-pixel lines and
// curves never vanish. A cell shows the paper that covers most of it, its
// dots in the commonest of its drawn colours. Pixels under the text grid's
// phrases are left out, since the text itself is laid over: each phrase as
// one unit, its blanks as blank cells, at the scaled place of its first
// character on the row whose middle is nearest its own, moved right only as
// far as needed to keep a blank after the phrase before it on that row. A
// row that holds text from above or below the viewport (the title, the
// date axis, the legend) shows no dots at all.
std::vector<GlyphCell> RenderFrameCells(const PaletteImage& frame, const Screen& textGrid, int cols,
                                        int rows);

// The frame on a whole terminal of cols x rows cells, each cellWidth x
// cellHeight pixels (0 when not known): in the 4:3 shape of the screen, at
// least as wide as the text grid and 25 rows high where the terminal has
// room, centred on black.
std::vector<GlyphCell> RenderFrameOnTerminal(const PaletteImage& frame, const Screen& textGrid,
                                             int cols, int rows, int cellWidth, int cellHeight);

}  // namespace wellrun
