// The graphics surface: modes and palettes, viewport fill and border, world
// window, clipped and styled lines, colour limits, text cells and the frame
// version.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/Font8x8.h"
#include "graphics/Graphics.h"
#include "support/FailureCodeOf.h"

namespace wellrun {
namespace {

using testing::FailureCodeOf;

// The pixels of a rectangle as rows of hexadecimal colour digits.
std::string Region(const Graphics& g, int x1, int y1, int x2, int y2) {
  // Indexing the digit string by the colour turns each pixel into one hexadecimal character, so
  // colours must stay within 0 to 15. One line per row makes a failed comparison show the picture.
  std::string text;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) text += "0123456789ABCDEF"[g.Pixel(x, y)];
    text += '\n';
  }
  return text;
}

// Counts over the whole frame, border and viewport alike.
int CountColour(const Graphics& g, int colour) {
  return static_cast<int>(std::count(g.Pixels().begin(), g.Pixels().end(), colour));
}

// A default Graphics has no pixels, as TextModeHasNothingToDrawOn shows, so a test that draws must
// set a mode first.
Graphics InMode(ScreenMode mode) {
  Graphics g;
  g.SetMode(mode);
  return g;
}

// Each graphics mode's frame holds width times height pixels, and its palette has maxColour + 1
// entries. Only colour 1 and the last colour are compared here; the whole sixteen-colour table is
// checked in the next test.
TEST(GraphicsTest, ModesHaveTheirSizeColoursAndPalette) {
  struct Case {
    ScreenMode mode;
    int width, height, maxColour;
    std::size_t paletteSize;
    Rgb colour1, colourMax;
  };
  const std::vector<Case> cases = {
      {ScreenMode::Cga, 320, 200, 3, 4, {0x55, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}},
      {ScreenMode::Ega, 640, 350, 15, 16, {0x00, 0x00, 0xAA}, {0xFF, 0xFF, 0xFF}},
      {ScreenMode::Vga, 640, 480, 15, 16, {0x00, 0x00, 0xAA}, {0xFF, 0xFF, 0xFF}},
  };
  for (const Case& c : cases) {
    const Graphics g = InMode(c.mode);
    EXPECT_TRUE(g.IsGraphics());
    EXPECT_EQ(g.Width(), c.width);
    EXPECT_EQ(g.Height(), c.height);
    EXPECT_EQ(g.MaxColour(), c.maxColour);
    EXPECT_EQ(g.Pixels().size(), static_cast<std::size_t>(c.width * c.height));
    ASSERT_EQ(g.Palette().size(), c.paletteSize);
    const Rgb one = g.Palette()[1];
    const Rgb max = g.Palette().back();
    // Comparing int vectors prints all three components together when a colour differs.
    EXPECT_EQ((std::vector<int>{one.r, one.g, one.b}),
              (std::vector<int>{c.colour1.r, c.colour1.g, c.colour1.b}));
    EXPECT_EQ((std::vector<int>{max.r, max.g, max.b}),
              (std::vector<int>{c.colourMax.r, c.colourMax.g, c.colourMax.b}));
  }
  const Graphics text = InMode(ScreenMode::Text);
  EXPECT_FALSE(text.IsGraphics());
  EXPECT_EQ(text.Width(), 0);
  EXPECT_TRUE(text.Pixels().empty());
}

TEST(GraphicsTest, SixteenColourPaletteIsTheStandardOne) {
  const char* expected[] = {"000000", "0000AA", "00AA00", "00AAAA", "AA0000", "AA00AA",
                            "AA5500", "AAAAAA", "555555", "5555FF", "55FF55", "55FFFF",
                            "FF5555", "FF55FF", "FFFF55", "FFFFFF"};
  const Graphics g = InMode(ScreenMode::Ega);
  for (int i = 0; i < 16; ++i) {
    char text[7];
    const Rgb c = g.Palette()[static_cast<std::size_t>(i)];
    // Six hexadecimal digits let each entry be compared with one string, and the seven bytes hold
    // those digits plus the terminator.
    std::snprintf(text, sizeof text, "%02X%02X%02X", c.r, c.g, c.b);
    EXPECT_STREQ(text, expected[i]) << "colour " << i;
  }
}

TEST(GraphicsTest, SettingAModeClearsTheFrameAndForgetsViewportAndWindow) {
  Graphics g = InMode(ScreenMode::Vga);
  g.SetViewport(10, 10, 100, 100, 4, 7);
  g.SetWindow(0, 0, 1, 1);
  g.Line(0, 0, 1, 1, 15, 0xFFFF);
  // Setting the same mode again still resets: every pixel becomes 0, and the viewport and the
  // window are both dropped.
  g.SetMode(ScreenMode::Vga);
  EXPECT_EQ(CountColour(g, 0), 640 * 480);
  EXPECT_FALSE(g.Viewport().has_value());
  EXPECT_FALSE(g.Window().has_value());
  g.Line(0, 0, 3, 0, 15, 0xFFFF);  // pixels of the whole frame again
  // Pixels 0 to 3 take colour 15 and pixel 4 stays 0, so the line used frame pixels and not the
  // old window.
  EXPECT_EQ(Region(g, 0, 0, 4, 0), "FFFF0\n");
}

TEST(GraphicsTest, ViewportFillsInsideAndBordersJustOutside) {
  Graphics g = InMode(ScreenMode::Ega);
  g.SetViewport(12, 11, 10, 10, 2, 9);  // corners given out of order
  // The viewport is stored with its corners sorted, and both corner pixels lie inside it.
  EXPECT_EQ(g.Viewport(), (PixelRect{10, 10, 12, 11}));
  // Fill 2 covers the 3 by 2 inside, border 9 takes the ring one pixel outside it, and everything
  // further out keeps 0.
  EXPECT_EQ(Region(g, 8, 8, 14, 13),
            "0000000\n"
            "0999990\n"
            "0922290\n"
            "0922290\n"
            "0999990\n"
            "0000000\n");
}

TEST(GraphicsTest, ViewportWithoutFillOrBorderLeavesTheFrame) {
  Graphics g = InMode(ScreenMode::Cga);
  // The first call fills the whole four-colour frame with 1. The second call has neither fill nor
  // border, so it must leave every pixel as it was.
  g.SetViewport(0, 0, 319, 199, 1, std::nullopt);
  g.SetViewport(10, 10, 11, 11, std::nullopt, std::nullopt);
  EXPECT_EQ(CountColour(g, 1), 320 * 200);
}

TEST(GraphicsTest, BorderAtTheFramesEdgeKeepsOnlyItsPixelsInsideTheFrame) {
  Graphics g = InMode(ScreenMode::Cga);
  // The ring lies on x = -1 to 3 and y = -1 to 2. Only its parts at x = 3 and y = 2 fall inside
  // the frame, and the rest is skipped without failing.
  g.SetViewport(0, 0, 2, 1, std::nullopt, 3);
  EXPECT_EQ(Region(g, 0, 0, 4, 3),
            "00030\n"
            "00030\n"
            "33330\n"
            "00000\n");
  // At the opposite corner only the ring's top and left sides remain, on row 196 and column 316.
  g.SetViewport(317, 197, 319, 199, std::nullopt, 2);
  EXPECT_EQ(Region(g, 315, 195, 319, 199),
            "00000\n"
            "02222\n"
            "02000\n"
            "02000\n"
            "02000\n");
}

// Each bad viewport must report code 5 before any fill or border is drawn, and must leave no
// viewport set. Swapping the corners does not hide y = 350, which is one row past the 350-row
// frame.
TEST(GraphicsTest, BadViewportIsFailure5AndDrawsNothing) {
  struct Case {
    const char* what;
    ScreenMode mode;
    int x1, y1, x2, y2;
  };
  const std::vector<Case> cases = {
      {"no width", ScreenMode::Ega, 50, 10, 50, 100},
      {"no height", ScreenMode::Ega, 50, 10, 300, 10},
      {"left of the frame", ScreenMode::Ega, -1, 10, 300, 100},
      {"above the frame", ScreenMode::Ega, 10, -1, 300, 100},
      {"right of the four-colour frame", ScreenMode::Cga, 10, 10, 320, 100},
      {"below the four-colour frame", ScreenMode::Cga, 10, 10, 100, 200},
      {"below the frame, corners swapped", ScreenMode::Ega, 10, 350, 100, 10},
      {"text mode has no frame", ScreenMode::Text, 0, 0, 10, 10},
  };
  for (const Case& c : cases) {
    Graphics g = InMode(c.mode);
    EXPECT_EQ(FailureCodeOf([&] { g.SetViewport(c.x1, c.y1, c.x2, c.y2, 5, 6); }), 5) << c.what;
    EXPECT_EQ(CountColour(g, 0), static_cast<int>(g.Pixels().size())) << c.what;
    EXPECT_FALSE(g.Viewport().has_value()) << c.what;
  }
  Graphics g = InMode(ScreenMode::Vga);
  // A viewport exactly the size of the frame and a 2 by 2 viewport at its corner are both accepted
  // with code 0.
  EXPECT_EQ(FailureCodeOf([&] { g.SetViewport(0, 0, 639, 479, 1, std::nullopt); }), 0);
  EXPECT_EQ(FailureCodeOf([&] { g.SetViewport(0, 0, 1, 1, std::nullopt, 1); }), 0);
}

TEST(GraphicsTest, BadWindowIsFailure5) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2;
  };
  // A window with no width or height, or with a corner that is not finite, is refused with code 5
  // and is not stored.
  const std::vector<Case> cases = {
      {"equal x (a time window of one row)", 7, 0, 7, 105},
      {"equal y", 1, 3, 20, 3},
      {"not a number", NAN, 0, 20, 3},
      {"infinite", 1, 0, 20, INFINITY},
  };
  for (const Case& c : cases) {
    Graphics g = InMode(ScreenMode::Ega);
    EXPECT_EQ(FailureCodeOf([&] { g.SetWindow(c.x1, c.y1, c.x2, c.y2); }), 5) << c.what;
    EXPECT_FALSE(g.Window().has_value()) << c.what;
  }
}

TEST(GraphicsTest, WindowPutsItsCornersInOrderWithYGrowingUpward) {
  Graphics g = InMode(ScreenMode::Cga);
  g.SetViewport(50, 10, 310, 188, std::nullopt, 1);
  g.SetWindow(2001, 50, 1, 0);  // corners given out of order
  // The stored window has its smaller x and y first.
  EXPECT_EQ(g.Window(), (WorldWindow{1, 0, 2001, 50}));
  g.Line(1, 0, 1, 0, 2, 0xFFFF);          // bottom-left pixel
  g.Line(2001, 50, 2001, 50, 3, 0xFFFF);  // top-right pixel
  // World y grows upward: the lowest corner (1, 0) lands on the viewport's bottom-left pixel (50,
  // 188), and the highest (2001, 50) on its top-right pixel (310, 10).
  EXPECT_EQ(g.Pixel(50, 188), 2);
  EXPECT_EQ(g.Pixel(310, 10), 3);
  // A line whose two ends are the same point draws exactly one pixel.
  EXPECT_EQ(CountColour(g, 2) + CountColour(g, 3), 2);
}

TEST(GraphicsTest, WindowSpansAViewportSetAfterIt) {
  Graphics g = InMode(ScreenMode::Vga);
  // The window is not tied to the viewport in force when it is set. After the later viewport,
  // world point (10, 10) maps to that viewport's top-right pixel (200, 100).
  g.SetWindow(0, 0, 10, 10);
  g.SetViewport(100, 100, 200, 150, std::nullopt, std::nullopt);
  g.Line(10, 10, 10, 10, 4, 0xFFFF);
  EXPECT_EQ(g.Pixel(200, 100), 4);
}

TEST(GraphicsTest, WithoutWindowLinePointsArePixelsFromTheViewportsCorner) {
  Graphics g = InMode(ScreenMode::Ega);
  g.SetViewport(60, 15, 630, 314, std::nullopt, std::nullopt);
  g.Line(0, 0, 2, 1, 14, 0xFFFF);  // pixels (60, 15) to (62, 16)
  EXPECT_EQ(Region(g, 59, 14, 63, 17),
            "00000\n"
            "0E000\n"  // the middle pixel's row 15.5 goes to the even row 16
            "00EE0\n"
            "00000\n");
}

TEST(GraphicsTest, LinesAreClippedToTheViewportOrTheFrame) {
  Graphics g = InMode(ScreenMode::Cga);
  // With no viewport, the line is clipped to the frame even with an end at 1e30, and it colours
  // each of row 5's 320 pixels.
  g.Line(-1000, 5, 1e30F, 5, 1, 0xFFFF);
  EXPECT_EQ(CountColour(g, 1), 320);
  for (int x = 0; x < 320; ++x) ASSERT_EQ(g.Pixel(x, 5), 1);

  g.SetViewport(100, 50, 199, 99, std::nullopt, 2);
  g.SetWindow(0, 0, 10, 10);
  g.Line(-5, 5, 15, 5, 3, 0xFFFF);  // crosses the viewport and its border
  g.Line(5, -1e30F, 5, 1e30F, 3, 0xFFFF);
  // The horizontal line gives 100 pixels across the 100-wide viewport and the vertical line gives
  // 50 down it, less the one pixel they share; none lands on the border.
  EXPECT_EQ(CountColour(g, 3), 100 + 50 - 1);
  // Just outside each side the border keeps colour 2, and the viewport's own edge pixels take the
  // line colour 3.
  EXPECT_EQ(g.Pixel(99, 74), 2);   // border untouched
  EXPECT_EQ(g.Pixel(100, 74), 3);  // first pixel inside
  EXPECT_EQ(g.Pixel(199, 74), 3);
  EXPECT_EQ(g.Pixel(200, 74), 2);
  EXPECT_EQ(g.Pixel(150, 49), 2);
  EXPECT_EQ(g.Pixel(150, 50), 3);
  EXPECT_EQ(g.Pixel(150, 99), 3);
}

// 0x8080 draws the 1st and 9th pixel of every 16, taking bits from the highest. The second line
// draws its own first pixel at x = 10; had it carried on the first line's pattern, it would draw
// only x = 16.
TEST(GraphicsTest, MaskStartsAfreshWithEachLine) {
  Graphics g = InMode(ScreenMode::Vga);
  g.Line(0, 0, 9, 0, 7, 0x8080);
  g.Line(10, 0, 19, 0, 7, 0x8080);
  EXPECT_EQ(Region(g, 0, 0, 19, 0), "70000000707000000070\n");
}

// A colour above the mode's largest is drawn as that largest, and a negative colour as 0. This
// holds alike for lines, cells, viewport fill and border.
TEST(GraphicsTest, ColoursAreHeldToTheModesRange) {
  struct Case {
    ScreenMode mode;
    int colour;
    int drawn;
  };
  const std::vector<Case> cases = {
      {ScreenMode::Cga, 2, 2},   {ScreenMode::Cga, 7, 3},   {ScreenMode::Cga, 15, 3},
      {ScreenMode::Cga, -2, 0},  {ScreenMode::Ega, 15, 15}, {ScreenMode::Ega, 20, 15},
      {ScreenMode::Vga, 99, 15}, {ScreenMode::Vga, -1, 0},
  };
  for (const Case& c : cases) {
    Graphics g = InMode(c.mode);
    g.SetViewport(0, 0, 20, 20, 1, std::nullopt);  // a background the drawing shows on
    g.Line(0, 0, 0, 0, c.colour, 0xFFFF);
    g.DrawCell(2, 2, 219, c.colour, c.colour);  // the full block
    g.SetViewport(40, 40, 50, 50, c.colour, c.colour);
    // The cell at row 2, column 2 starts at pixel (8, 8), and the viewport at 40 puts its border
    // at 39.
    EXPECT_EQ(g.Pixel(0, 0), c.drawn) << c.colour;
    EXPECT_EQ(g.Pixel(8, 8), c.drawn) << c.colour;
    EXPECT_EQ(g.Pixel(45, 45), c.drawn) << c.colour;
    EXPECT_EQ(g.Pixel(39, 39), c.drawn) << c.colour;
  }
}

TEST(GraphicsTest, ClearEmptiesOnlyTheViewportWhenOneIsSet) {
  Graphics g = InMode(ScreenMode::Ega);
  g.SetViewport(0, 0, 639, 349, 6, std::nullopt);
  g.SetViewport(10, 10, 19, 14, std::nullopt, 7);
  // Only the 10 by 5 viewport, 50 pixels, goes to 0. The rest of the frame keeps fill 6, and the
  // border keeps its 2 * 12 + 2 * 5 pixels of colour 7.
  g.Clear();
  EXPECT_EQ(CountColour(g, 0), 10 * 5);
  EXPECT_EQ(CountColour(g, 7), 2 * 12 + 2 * 5);
  EXPECT_EQ(g.Pixel(10, 10), 0);
  EXPECT_EQ(g.Pixel(19, 14), 0);

  // Setting the mode again drops the viewport, so Clear then empties the whole frame, the cell
  // included.
  g.SetMode(ScreenMode::Ega);
  g.DrawCell(1, 1, 219, 5, 5);
  g.Clear();
  EXPECT_EQ(CountColour(g, 0), 640 * 350);
}

// The cell's pixels as rows of '#' (fg) and '.' (bg); anything else as '?'.
std::string Cell(const Graphics& g, int row, int col, int fg, int bg) {
  std::string text;
  // Row and column count from 1: cell (row, col) covers pixels (col - 1) * 8 to col * 8 - 1 across
  // and (row - 1) * 8 to row * 8 - 1 down.
  for (int y = (row - 1) * 8; y < row * 8; ++y) {
    for (int x = (col - 1) * 8; x < col * 8; ++x) {
      const int p = g.Pixel(x, y);
      text += p == fg ? '#' : p == bg ? '.' : '?';
    }
    text += '\n';
  }
  return text;
}

std::string GlyphPicture(std::uint8_t ch) {
  std::string text;
  for (const std::uint8_t bits : Glyph(ch)) {
    // 0x80 >> x reads bit 7 first, so the leftmost column comes from the highest bit.
    for (int x = 0; x < 8; ++x) text += (bits & (0x80 >> x)) != 0 ? '#' : '.';
    text += '\n';
  }
  return text;
}

TEST(GraphicsTest, CellsPaintTheirGlyphInForegroundAndTheRestInBackground) {
  Graphics g = InMode(ScreenMode::Vga);
  g.DrawCell(3, 5, 'F', 14, 1);
  EXPECT_EQ(Cell(g, 3, 5, 14, 1), GlyphPicture('F'));
  // Row 3, column 5 puts the cell's top-left pixel at (32, 16). All 64 of its pixels are
  // foreground or background, and the pixels around the cell stay 0.
  EXPECT_EQ(g.Pixel(32, 16), 14);  // the F's top-left stroke starts the cell
  EXPECT_EQ(g.Pixel(31, 16), 0);   // nothing spills over
  EXPECT_EQ(g.Pixel(40, 16), 0);
  EXPECT_EQ(CountColour(g, 14) + CountColour(g, 1), 64);

  g.DrawCell(1, 1, 196, 15, 0);  // the horizontal box line: one full row
  EXPECT_EQ(CountColour(g, 15), 8);
}

TEST(GraphicsTest, BlanksPrintedOverTextRemoveIt) {
  Graphics g = InMode(ScreenMode::Ega);
  g.Line(0, 323, 639, 323, 11, 0xFFFF);  // a line through the notice's row
  const std::string notice = "PLEASE WAIT";
  for (std::size_t i = 0; i < notice.size(); ++i) {
    g.DrawCell(41, 35 + static_cast<int>(i), static_cast<std::uint8_t>(notice[i]), 14, 0);
  }
  // Blanks have an all-zero glyph, so the 25 cells paint x = 272 to 471 on rows 320 to 327 all in
  // background 0, which wipes both the letters and the line beneath them.
  for (int i = 0; i < 25; ++i) g.DrawCell(41, 35 + i, ' ', 14, 0);
  for (int y = 320; y < 328; ++y) {
    for (int x = 34 * 8; x < 59 * 8; ++x) ASSERT_EQ(g.Pixel(x, y), 0) << x << "," << y;
  }
  // Just outside those cells, on both sides, the line keeps colour 11.
  EXPECT_EQ(g.Pixel(34 * 8 - 1, 323), 11);
  EXPECT_EQ(g.Pixel(59 * 8, 323), 11);
}

TEST(GraphicsTest, CellsAreDrawnOverTheViewportAndLeftOutBeyondTheFrame) {
  struct Case {
    ScreenMode mode;
    int row, col;
    bool drawn;
  };
  // Cells fit 40 by 25 in the 320 by 200 frame, 80 by 43 in 640 by 350, and 80 by 60 in 640 by
  // 480. A cell past these, or with row or column 0, draws nothing.
  const std::vector<Case> cases = {
      {ScreenMode::Cga, 25, 40, true}, {ScreenMode::Cga, 26, 1, false},
      {ScreenMode::Cga, 1, 41, false}, {ScreenMode::Ega, 43, 80, true},
      {ScreenMode::Ega, 44, 1, false}, {ScreenMode::Vga, 60, 80, true},
      {ScreenMode::Vga, 61, 1, false}, {ScreenMode::Vga, 1, 81, false},
      {ScreenMode::Vga, 0, 1, false},  {ScreenMode::Vga, 1, 0, false},
  };
  for (const Case& c : cases) {
    Graphics g = InMode(c.mode);
    g.SetViewport(20, 20, 40, 40, std::nullopt, std::nullopt);  // text ignores it
    g.DrawCell(c.row, c.col, 219, 2, 2);
    EXPECT_EQ(CountColour(g, 2), c.drawn ? 64 : 0) << c.row << "," << c.col;
  }
}

// A default Graphics is in text mode. Drawing and clearing there leave it without pixels.
TEST(GraphicsTest, TextModeHasNothingToDrawOn) {
  Graphics g;
  g.Line(0, 0, 10, 10, 15, 0xFFFF);
  g.DrawCell(1, 1, 'A', 15, 0);
  g.Clear();
  EXPECT_TRUE(g.Pixels().empty());
}

// The version rises on every call shown here, including the switch back to text mode, which leaves
// no frame at all.
TEST(GraphicsTest, VersionGrowsWithEveryDrawingCall) {
  Graphics g;
  std::uint64_t last = g.Version();
  // grew reports whether the version rose since the last check and remembers the new value for the
  // next one.
  auto grew = [&] {
    const bool more = g.Version() > last;
    last = g.Version();
    return more;
  };
  g.SetMode(ScreenMode::Vga);
  EXPECT_TRUE(grew());
  g.SetViewport(10, 10, 100, 100, 1, 2);
  EXPECT_TRUE(grew());
  g.Line(0, 0, 5, 5, 3, 0xFFFF);
  EXPECT_TRUE(grew());
  g.DrawCell(1, 1, 'A', 15, 0);
  EXPECT_TRUE(grew());
  g.Clear();
  EXPECT_TRUE(grew());
  g.SetMode(ScreenMode::Text);
  EXPECT_TRUE(grew());
}

}  // namespace
}  // namespace wellrun
