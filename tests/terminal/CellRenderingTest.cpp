/*
 * Checks that RenderFrameCells turns a pixel frame and a text grid into terminal cells of braille
 * glyphs. In each cell the commonest pixel colour becomes the background, every other pixel
 * becomes a dot, and the dots are inked in the commonest non-background colour. Text from the grid
 * is laid over the cells, and its own pixels are not drawn as dots. The helpers build frames
 * filled with one palette index, write labels into both the grid and the pixels, and read the
 * cells back row by row, counting from 0.
 */
#include "terminal/CellRendering.h"

#include <gtest/gtest.h>

#include <string>

#include "terminal/PcColours.h"

namespace wellrun {
namespace {

// Holds the 16 PC colours at palette indices 0 to 15, so a pixel value is also a PC colour number.
std::vector<Rgb> SixteenColours() {
  std::vector<Rgb> palette;
  for (int pc = 0; pc < 16; ++pc) palette.push_back(PcColourRgb(pc));
  return palette;
}

// Pixels are stored row-major as palette indices, all set to fill; the size_t casts keep width
// times height out of int arithmetic.
PixelFrame Frame(int width, int height, std::uint8_t fill, std::vector<Rgb> palette = SixteenColours()) {
  PixelFrame frame{width, height, std::move(palette), {}};
  frame.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  return frame;
}

// For example, (x 5, y 2) in a 160-wide frame is index 2 * 160 + 5 = 325.
void Set(PixelFrame& frame, int x, int y, std::uint8_t colour) {
  frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
               static_cast<std::size_t>(x)] = colour;
}

// Writes text on the grid and, as the console does, into the frame's pixels.
void Label(Screen& grid, PixelFrame& frame, int row, int col, const std::string& text,
           std::uint8_t fg) {
  // These are the pixels per grid cell, using integer division: 640 / 80 = 8 wide and 350 / 43 = 8
  // tall, which leaves the bottom 6 rows unlabelled.
  const int cellW = frame.width / grid.Cols();
  const int cellH = frame.height / grid.Rows();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    grid.Put(row, c, {static_cast<std::uint8_t>(text[i]), fg, 0});
    for (int y = 0; y < cellH; ++y) {
      for (int x = 0; x < cellW; ++x) {
        // A letter inks the pixels where x + y is a multiple of 3, and a space clears its cell to
        // index 0.
        const bool ink = text[i] != ' ' && (x + y) % 3 == 0;  // some glyph-like pixels
        // Grid rows and columns count from 1, hence c - 1 and row - 1.
        Set(frame, (c - 1) * cellW + x, (row - 1) * cellH + y, ink ? fg : 0);
      }
    }
  }
}

// Cells are row-major, with row and col counting from 0.
const GlyphCell& CellAt(const std::vector<GlyphCell>& cells, int cols, int row, int col) {
  return cells[static_cast<std::size_t>(row * cols + col)];
}

std::u32string RowText(const std::vector<GlyphCell>& cells, int cols, int row) {
  std::u32string text;
  for (int col = 0; col < cols; ++col) text += CellAt(cells, cols, row, col).glyph;
  return text;
}

TEST(CellRendering, PaperIsTheCommonestColourAndLinesAreDots) {
  // An EGA-sized frame filled blue with one yellow line across at y = 175.
  PixelFrame frame = Frame(640, 350, 1);
  for (int x = 0; x < 640; ++x) Set(frame, x, 175, 14);
  const Screen grid(80, 43);
  // At 640 x 350 on 80 x 25, a cell is 8 x 14 pixels and a dot is 4 x 3.5. Row 12 covers y 168 to
  // 181, and y 175 is 7 pixels in, which is dot row 2 (bits 0x04 + 0x20 = 0x24).
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  // Row 12 covers y 168-181; y 175 is in its third quarter: dots 3 and 6.
  for (int col = 0; col < 80; ++col) {
    EXPECT_EQ(CellAt(cells, 80, 12, col), (GlyphCell{U'\u2824', 14, 1})) << col;
    EXPECT_EQ(CellAt(cells, 80, 11, col), (GlyphCell{U' ', 1, 1})) << col;
  }
}

// A 160 x 100 frame on 80 x 25 gives one pixel per dot. Each case pairs a pixel offset with its
// braille bit: 0x01, 0x02 and 0x04 run down the left column, then 0x08, 0x10 and 0x20 down the
// right, and 0x40 and 0x80 form the bottom row.
TEST(CellRendering, EachPixelOfATwoByFourBlockIsOneDot) {
  const struct {
    int x, y;
    char32_t glyph;
  } cases[] = {{0, 0, U'\u2801'}, {0, 1, U'\u2802'}, {0, 2, U'\u2804'}, {1, 0, U'\u2808'},
               {1, 1, U'\u2810'}, {1, 2, U'\u2820'}, {0, 3, U'\u2840'}, {1, 3, U'\u2880'}};
  for (const auto& c : cases) {
    PixelFrame frame = Frame(160, 100, 0);  // 2 x 4 pixels a cell on 80 x 25
    // Cell (row 7, col 5) starts at x 10, y 28.
    Set(frame, 2 * 5 + c.x, 4 * 7 + c.y, 12);
    const auto cells = RenderFrameCells(frame, Screen(80, 25), 80, 25);
    EXPECT_EQ(CellAt(cells, 80, 7, 5), (GlyphCell{c.glyph, 12, 0})) << c.x << "," << c.y;
  }
}

// Of the cell's 8 pixels, 4 stay 0 (the background), 3 are colour 2 and 1 is colour 4.
TEST(CellRendering, CommonestOtherColourInksTheDots) {
  PixelFrame frame = Frame(160, 100, 0);
  Set(frame, 0, 0, 2);
  Set(frame, 1, 0, 2);
  Set(frame, 0, 1, 2);
  Set(frame, 1, 3, 4);
  const auto cells = RenderFrameCells(frame, Screen(80, 25), 80, 25);
  // The colour-4 pixel at (1, 3) still gives dot 0x80, but the whole cell is inked in colour 2.
  EXPECT_EQ(CellAt(cells, 80, 0, 0), (GlyphCell{U'\u2800' + 0x01 + 0x08 + 0x02 + 0x80, 2, 0}));
}

TEST(CellRendering, TextIsLaidOverWithoutItsPixelsAsDots) {
  PixelFrame frame = Frame(640, 350, 1);
  Screen grid(80, 43);
  // Grid row 43 of 43 falls on terminal row 24, and row 1 col 30 on row 0 col 29.
  Label(grid, frame, 43, 1, "1000", 15);
  Label(grid, frame, 1, 30, "GAS OIL", 14);
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  EXPECT_EQ(RowText(cells, 80, 24).substr(0, 6), U"1000  ");
  // A text cell keeps the grid's colours, here background 0, rather than the blue background of
  // the frame.
  EXPECT_EQ(CellAt(cells, 80, 24, 0), (GlyphCell{U'1', 15, 0}));
  EXPECT_EQ(RowText(cells, 80, 0).substr(28, 9), U" GAS OIL ");
  // The cells around the labels show the blue paper, not the glyphs' pixels.
  EXPECT_EQ(CellAt(cells, 80, 24, 4), (GlyphCell{U' ', 1, 1}));
  EXPECT_EQ(CellAt(cells, 80, 1, 30), (GlyphCell{U' ', 1, 1}));
}

// A 40-column grid spans 80 terminal columns, so grid col 21 becomes terminal col 40 and row 5
// becomes row 4.
TEST(CellRendering, FortyColumnGridSpreadsOverTheTerminal) {
  PixelFrame frame = Frame(320, 200, 0);
  Screen grid(40, 25);
  Label(grid, frame, 5, 21, "1988", 3);
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  EXPECT_EQ(RowText(cells, 80, 4).substr(40, 4), U"1988");
}

// Labels on rows of a tall grid that share a terminal row are moved apart,
// so that none covers another.
TEST(CellRendering, CrowdedLabelsAreAllKept) {
  // With 60 grid rows on 25 terminal rows, about 2.4 grid rows share each terminal row, so the
  // eight labels compete for three or four rows.
  PixelFrame frame = Frame(640, 480, 0);
  Screen grid(80, 60);
  for (int i = 0; i < 8; ++i) Label(grid, frame, 20 + i, 3, std::to_string(100 * (i + 1)), 10);
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  for (int i = 0; i < 8; ++i) {
    const std::string label = std::to_string(100 * (i + 1));
    const std::u32string wanted(label.begin(), label.end());
    int found = 0;
    // The bool from the comparison adds as 0 or 1.
    for (int row = 0; row < 25; ++row) found += RowText(cells, 80, row).substr(2, 3) == wanted;
    EXPECT_EQ(found, 1) << label;
  }
}

// Palette colours are matched to PC colours: white gives 15 and light cyan gives 11.
TEST(CellRendering, FourColourPaletteShowsItsOwnColours) {
  // Black, light cyan, light magenta, white.
  PixelFrame frame = Frame(320, 200, 0, {{0, 0, 0}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}});
  Set(frame, 0, 0, 3);
  // x 10 at 4 pixels per cell lands in terminal col 2.
  Set(frame, 10, 0, 7);  // beyond the palette: its last colour
  Screen grid(40, 25);
  grid.Put(25, 40, {'X', 1, 0});
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  EXPECT_EQ(CellAt(cells, 80, 0, 0).fg, 15);
  EXPECT_EQ(CellAt(cells, 80, 0, 2).fg, 15);
  // The text's colour 1 is read through the frame's palette as light cyan, which gives 11, and
  // grid col 40 lands on terminal col 78.
  EXPECT_EQ(CellAt(cells, 80, 24, 78), (GlyphCell{U'X', 11, 0}));
}

}  // namespace
}  // namespace wellrun
