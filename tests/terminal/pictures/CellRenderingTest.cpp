#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/ScreenFixtures.h"
#include "terminal/pictures/CellRendering.h"
#include "terminal/pictures/PcColours.h"

namespace wellrun {
namespace {

PaletteImage Frame(int width, int height, std::uint8_t fill,
                   std::vector<Rgb> palette = SixteenColours()) {
  PaletteImage frame{width, height, std::move(palette), {}, {}, 0};
  frame.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
  return frame;
}

void Set(PaletteImage& frame, int x, int y, std::uint8_t colour) {
  frame.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
               static_cast<std::size_t>(x)] = colour;
}

// A chart-like frame: black, a viewport filled with the paper colour and a
// light grey border just outside it, as the charts set theirs.
PaletteImage ChartFrame(int width, int height, PixelRect viewport, std::uint8_t paper) {
  PaletteImage frame = Frame(width, height, 0);
  for (int y = viewport.top - 1; y <= viewport.bottom + 1; ++y) {
    for (int x = viewport.left - 1; x <= viewport.right + 1; ++x) {
      const bool inside =
          x >= viewport.left && x <= viewport.right && y >= viewport.top && y <= viewport.bottom;
      Set(frame, x, y, inside ? paper : 7);
    }
  }
  frame.viewport = viewport;
  frame.viewportPaper = paper;
  return frame;
}

// Writes text on the grid and, as the console does, into the frame's pixels.
void Label(Screen& grid, PaletteImage& frame, int row, int col, const std::string& text,
           std::uint8_t fg) {
  const int cellW = frame.width / grid.Cols();
  const int cellH = frame.height / grid.Rows();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = col + static_cast<int>(i);
    grid.Put(row, c, {static_cast<std::uint8_t>(text[i]), fg, 0});
    for (int y = 0; y < cellH; ++y) {
      for (int x = 0; x < cellW; ++x) {
        const bool ink = text[i] != ' ' && (x + y) % 3 == 0;  // some glyph-like pixels
        Set(frame, (c - 1) * cellW + x, (row - 1) * cellH + y, ink ? fg : 0);
      }
    }
  }
}

const GlyphCell& CellAt(const std::vector<GlyphCell>& cells, int cols, int row, int col) {
  return cells[static_cast<std::size_t>(row * cols + col)];
}

std::u32string RowText(const std::vector<GlyphCell>& cells, int cols, int row) {
  std::u32string text;
  for (int col = 0; col < cols; ++col) text += CellAt(cells, cols, row, col).glyph;
  return text;
}

// Inside the viewport the paper is its fill, outside it black; a line is
// dots in its own colour on the paper.
TEST(CellRendering, PaperInsideAndOutsideTheViewportAndLinesAsDots) {
  PaletteImage frame = ChartFrame(640, 350, {16, 14, 623, 335}, 1);
  for (int x = 16; x <= 623; ++x) Set(frame, x, 175, 14);
  const auto cells = RenderFrameCells(frame, Screen(80, 43), 80, 25);
  // Row 12 covers y 168-181; y 175 is in its third quarter: dots 3 and 6.
  for (int col = 3; col < 77; ++col) {
    EXPECT_EQ(CellAt(cells, 80, 12, col), (GlyphCell{U'\u2824', 14, 1})) << col;
    EXPECT_EQ(CellAt(cells, 80, 11, col), (GlyphCell{U' ', 1, 1})) << col;
  }
  // Left of the viewport: black paper, then the border (x = 15) as the right
  // column of dots of the cell over x 8-15, still on black.
  EXPECT_EQ(CellAt(cells, 80, 5, 0), (GlyphCell{U' ', 0, 0}));
  EXPECT_EQ(CellAt(cells, 80, 5, 1), (GlyphCell{U'\u28B8', 7, 0}));
}

TEST(CellRendering, EachPixelOfATwoByFourBlockIsOneDot) {
  const struct {
    int x, y;
    char32_t glyph;
  } cases[] = {{0, 0, U'\u2801'}, {0, 1, U'\u2802'}, {0, 2, U'\u2804'}, {1, 0, U'\u2808'},
               {1, 1, U'\u2810'}, {1, 2, U'\u2820'}, {0, 3, U'\u2840'}, {1, 3, U'\u2880'}};
  for (const auto& c : cases) {
    PaletteImage frame = Frame(160, 100, 0);  // 2 x 4 pixels a cell on 80 x 25
    Set(frame, 2 * 5 + c.x, 4 * 7 + c.y, 12);
    const auto cells = RenderFrameCells(frame, Screen(80, 25), 80, 25);
    EXPECT_EQ(CellAt(cells, 80, 7, 5), (GlyphCell{c.glyph, 12, 0})) << c.x << "," << c.y;
  }
}

// One-pixel lines, shrunk or enlarged onto the terminal, leave a dot in
// every cell they pass through.
TEST(CellRendering, OnePixelLinesNeverVanish) {
  const struct {
    int width, height, cols, rows;
  } cases[] = {{640, 480, 80, 25}, {640, 350, 100, 40}, {320, 200, 200, 60}, {640, 480, 133, 50}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " on " +
                 std::to_string(c.cols) + "x" + std::to_string(c.rows));
    for (int at : {0, 1, 2, 3, 5, 7, 101, c.height - 1}) {
      PaletteImage frame = Frame(c.width, c.height, 0);
      for (int x = 0; x < c.width; ++x) Set(frame, x, at, 10);  // across
      const auto cells = RenderFrameCells(frame, Screen(80, 25), c.cols, c.rows);
      const int row = static_cast<int>(static_cast<long long>(at) * 4 * c.rows / c.height) / 4;
      for (int col = 0; col < c.cols; ++col) {
        ASSERT_EQ(CellAt(cells, c.cols, row, col).fg, 10) << "row " << at << " col " << col;
        ASSERT_NE(CellAt(cells, c.cols, row, col).glyph, U' ') << "row " << at << " col " << col;
      }
    }
    for (int at : {0, 1, 3, 9, 317, c.width - 1}) {
      PaletteImage frame = Frame(c.width, c.height, 0);
      for (int y = 0; y < c.height; ++y) Set(frame, at, y, 10);  // down
      const auto cells = RenderFrameCells(frame, Screen(80, 25), c.cols, c.rows);
      const int col = static_cast<int>(static_cast<long long>(at) * 2 * c.cols / c.width) / 2;
      for (int row = 0; row < c.rows; ++row) {
        ASSERT_NE(CellAt(cells, c.cols, row, col).glyph, U' ') << "column " << at << " row " << row;
      }
    }
  }
}

// Where a curve crosses a grid line the cell shows the curve's colour: the
// grid covers the whole chart, the curve only its track.
TEST(CellRendering, CurvesShowThroughTheGrid) {
  PaletteImage frame = ChartFrame(640, 480, {8, 8, 631, 471}, 1);
  for (int y = 20; y < 470; y += 12) {
    for (int x = 8; x <= 631; ++x) Set(frame, x, y, 7);  // a dense grid
  }
  for (int x = 100; x < 300; ++x) Set(frame, x, 20, 11);  // a curve along a grid line
  for (int x = 100; x < 300; ++x) Set(frame, x, 21, 11);
  const auto cells = RenderFrameCells(frame, Screen(80, 60), 80, 60);
  EXPECT_EQ(CellAt(cells, 80, 2, 20).fg, 11);  // curve on grid
  EXPECT_EQ(CellAt(cells, 80, 2, 50).fg, 7);   // grid alone
  EXPECT_EQ(CellAt(cells, 80, 2, 50).bg, 1);
}

TEST(CellRendering, TextIsLaidOverWithoutItsPixelsAsDots) {
  PaletteImage frame = ChartFrame(640, 350, {64, 8, 631, 327}, 1);
  Screen grid(80, 43);
  Label(grid, frame, 43, 1, "1000", 15);
  Label(grid, frame, 2, 30, "GAS OIL", 14);
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  EXPECT_EQ(RowText(cells, 80, 24).substr(0, 6), U"1000  ");
  EXPECT_EQ(CellAt(cells, 80, 24, 0), (GlyphCell{U'1', 15, 0}));
  EXPECT_EQ(RowText(cells, 80, 0).substr(29, 7), U"GAS OIL");
  EXPECT_EQ(CellAt(cells, 80, 0, 29), (GlyphCell{U'G', 14, 0}));
  // The cells around the labels show the paper, not the glyphs' pixels.
  EXPECT_EQ(CellAt(cells, 80, 24, 4), (GlyphCell{U' ', 0, 0}));
  EXPECT_EQ(CellAt(cells, 80, 2, 30), (GlyphCell{U' ', 1, 1}));
}

// On a wider terminal each phrase goes to the scaled place of its first
// character, so date labels stay over their ticks.
TEST(CellRendering, DateLabelsStayOverTheirTicks) {
  PaletteImage frame = Frame(640, 480, 0);
  Screen grid(80, 60);
  Label(grid, frame, 58, 6, "1/88   2   3   4   5", 15);
  Label(grid, frame, 60, 60, "Oil", 10);
  const auto cells = RenderFrameCells(frame, grid, 100, 38);
  const std::u32string dates = RowText(cells, 100, 36);
  for (const auto& [gridCol, word] :
       {std::pair{6, U"1/88"}, std::pair{13, U"2"}, std::pair{17, U"3"}, std::pair{25, U"5"}}) {
    EXPECT_EQ(dates.substr(static_cast<std::size_t>((gridCol - 1) * 100 / 80),
                           std::u32string_view(word).size()),
              word)
        << gridCol;
  }
  EXPECT_EQ(RowText(cells, 100, 37).substr(73, 3), U"Oil");
}

bool IsBraille(char32_t glyph) { return glyph >= U'\u2800' && glyph <= U'\u28FF'; }

// The labels of a chart read as on the screen at every terminal size: each
// phrase with its own spacing ("TEST CO", "FILE: WELL1   .TXT"), no dot
// inside it, and no dot on the rows of the title and the date axis.
TEST(CellRendering, PhrasesReadAsOnTheScreen) {
  PaletteImage frame = ChartFrame(640, 480, {60, 15, 630, 440}, 1);
  for (int y = 15; y <= 440; y += 25) {
    for (int x = 60; x <= 630; ++x) Set(frame, x, y, 7);  // grid lines, the first at the top
  }
  Screen grid(80, 60);
  Label(grid, frame, 1, 37, "TEST CO", 15);
  Label(grid, frame, 1, 62, "FILE: WELL1   .TXT", 15);
  Label(grid, frame, 57, 5, "1/88   2   3", 15);
  Label(grid, frame, 60, 1, "03-07-1988", 15);
  const struct {
    int cols, rows;
    int titleRow, companyCol, fileCol;
    int axisRow, firstDateCol, secondDateCol;
  } cases[] = {
      {80, 25, 0, 36, 61, 23, 4, 11},
      {100, 40, 1, 45, 76, 36, 5, 13},    // a 100 x 38 box, one row down
      {160, 50, 0, 72, 114, 47, 19, 31},  // a 133 x 50 box, 13 columns in
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cols) + " x " + std::to_string(c.rows));
    const auto cells = RenderFrameOnTerminal(frame, grid, c.cols, c.rows, 0, 0);
    const std::u32string title = RowText(cells, c.cols, c.titleRow);
    EXPECT_EQ(title.substr(static_cast<std::size_t>(c.companyCol), 7), U"TEST CO");
    EXPECT_EQ(title.substr(static_cast<std::size_t>(c.fileCol), 18), U"FILE: WELL1   .TXT");
    for (int col = c.fileCol; col < c.fileCol + 18; ++col) {
      EXPECT_EQ(CellAt(cells, c.cols, c.titleRow, col).fg, 15) << col;
      EXPECT_EQ(CellAt(cells, c.cols, c.titleRow, col).bg, 0) << col;
    }
    const std::u32string axis = RowText(cells, c.cols, c.axisRow);
    EXPECT_EQ(axis.substr(static_cast<std::size_t>(c.firstDateCol), 4), U"1/88");
    EXPECT_EQ(axis.substr(static_cast<std::size_t>(c.secondDateCol), 1), U"2");
    for (const std::u32string& row : {title, axis}) {
      EXPECT_EQ(std::count_if(row.begin(), row.end(), IsBraille), 0);
    }
    // The picture is still there: the grid lines show as dots below the title.
    const std::u32string middle = RowText(cells, c.cols, c.rows / 2);
    EXPECT_GT(std::count_if(middle.begin(), middle.end(), IsBraille), c.cols / 2);
  }
}

TEST(CellRendering, FortyColumnGridSpreadsOverTheTerminal) {
  PaletteImage frame = Frame(320, 200, 0);
  Screen grid(40, 25);
  Label(grid, frame, 5, 21, "1988", 3);
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  EXPECT_EQ(RowText(cells, 80, 4).substr(40, 4), U"1988");
}

// Labels on rows of a tall grid that share a terminal row are moved right
// past each other, so that none covers another.
TEST(CellRendering, CrowdedLabelsAreAllKept) {
  PaletteImage frame = Frame(640, 480, 0);
  Screen grid(80, 60);
  for (int i = 0; i < 8; ++i) Label(grid, frame, 20 + i, 3, std::to_string(100 * (i + 1)), 10);
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  EXPECT_EQ(RowText(cells, 80, 8).substr(0, 14), U"  100 200 300 ");
  EXPECT_EQ(RowText(cells, 80, 9).substr(0, 10), U"  400 500 ");
  EXPECT_EQ(RowText(cells, 80, 10).substr(0, 10), U"  600 700 ");
  EXPECT_EQ(RowText(cells, 80, 11).substr(0, 6), U"  800 ");
}

TEST(CellRendering, FourColourPaletteShowsItsOwnColours) {
  // Black, light cyan, light magenta, white.
  PaletteImage frame =
      Frame(320, 200, 0, {{0, 0, 0}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}});
  Set(frame, 0, 0, 3);
  Set(frame, 10, 0, 7);  // beyond the palette: its last colour
  Screen grid(40, 25);
  grid.Put(25, 40, {'X', 1, 0});
  const auto cells = RenderFrameCells(frame, grid, 80, 25);
  EXPECT_EQ(CellAt(cells, 80, 0, 0).fg, 15);
  EXPECT_EQ(CellAt(cells, 80, 0, 2).fg, 15);
  EXPECT_EQ(CellAt(cells, 80, 24, 78), (GlyphCell{U'X', 11, 0}));
}

// The whole terminal: the 4:3 shape where it fits, centred on black.
TEST(CellRendering, ChartTakesTheTerminalInItsShape) {
  const PaletteImage frame = ChartFrame(640, 480, {8, 8, 631, 471}, 1);
  const Screen grid(80, 60);
  const struct {
    int cols, rows;
    int left, top, width, height;
  } cases[] = {{100, 40, 0, 1, 100, 38}, {200, 50, 33, 0, 133, 50}, {80, 25, 0, 0, 80, 25}};
  for (const auto& c : cases) {
    const auto cells = RenderFrameOnTerminal(frame, grid, c.cols, c.rows, 0, 0);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(c.cols * c.rows));
    for (int row = 0; row < c.rows; ++row) {
      for (int col = 0; col < c.cols; ++col) {
        const bool inBox =
            col >= c.left && col < c.left + c.width && row >= c.top && row < c.top + c.height;
        // The box is blue paper but near its edges; outside it all is black.
        const bool blue = col > c.left + 1 && col < c.left + c.width - 2 && row > c.top + 1 &&
                          row < c.top + c.height - 2;
        if (!inBox) {
          ASSERT_EQ(CellAt(cells, c.cols, row, col), (GlyphCell{U' ', 7, 0})) << row << "," << col;
        } else if (blue) {
          ASSERT_EQ(CellAt(cells, c.cols, row, col).bg, 1) << row << "," << col;
        }
      }
    }
  }
}

}  // namespace
}  // namespace wellrun
