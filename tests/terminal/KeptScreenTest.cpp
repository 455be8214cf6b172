#include <gtest/gtest.h>

#include "support/ScreenFixtures.h"
#include "terminal/KeptScreen.h"

namespace wellrun {
namespace {

TEST(KeptScreen, RowsUpToTheLastShownOneWithTrailingBlanksLeftOut) {
  Screen screen(80, 25);
  // Write counts rows and columns from 1, so "*Break*" at col 5 follows four spaces.
  Write(screen, 1, 1, "SELECT A WELL");
  Write(screen, 3, 5, "*Break*");
  EXPECT_EQ(KeptScreenText(screen, ColourDepth::Mono), "SELECT A WELL\n\n    *Break*\n");
}

TEST(KeptScreen, CursorRowIsKeptWhenShown) {
  Screen screen(80, 25);
  Write(screen, 1, 1, "SELECTION:");
  screen.cursor = {4, 1, true};
  // The visible cursor on row 4 keeps rows 2 to 4 even though they are empty.
  EXPECT_EQ(KeptScreenText(screen, ColourDepth::Mono), "SELECTION:\n\n\n\n");
}

TEST(KeptScreen, ControlBytesComeOutAsGlyphs) {
  Screen screen(80, 25);
  Write(screen, 1, 1,
        "03-07\x1b]0;x\x07"
        "1988\x9b"
        "31m");
  // Esc shows as U+2190, BEL as U+2022 and byte 0x9B as U+00A2, so none of them reaches a terminal
  // as a control.
  EXPECT_EQ(KeptScreenText(screen, ColourDepth::Mono),
            "03-07\xE2\x86\x90]0;x\xE2\x80\xA2"
            "1988\xC2\xA2"
            "31m\n");
  // In a locale that is not UTF-8: ASCII stand-ins, one a byte.
  EXPECT_EQ(KeptScreenText(screen, ColourDepth::Mono, GlyphSet::Ascii), "03-07<]0;xo1988c31m\n");
}

TEST(KeptScreen, BoxDrawingInAsciiStandIns) {
  Screen screen(80, 25);
  Write(screen, 1, 1, "\xC9\xCD\xBB caf\x82");
  Write(screen, 2, 1, "\xC0\xC4\xD9");
  EXPECT_EQ(KeptScreenText(screen, ColourDepth::Mono, GlyphSet::Ascii), "+=+ cafe\n+-+\n");
}

TEST(KeptScreen, ColouredBlanksStayAndColoursAreGiven) {
  Screen screen(80, 25);
  // The blanks are kept because white on red is coloured; in 256 colours this gives 231 on 124.
  Write(screen, 1, 1, " WELL ", 15, 4);
  Write(screen, 2, 1, "ok");
  const std::string text = KeptScreenText(screen, ColourDepth::Palette256);
  // Red bar in white, then the terminal's own colours for grey on black.
  EXPECT_EQ(text,
            "\x1b[38;5;231;48;5;124m WELL \x1b[0m\n"
            "\x1b[39;22;49mok\x1b[0m\n");
  const std::string eight = KeptScreenText(screen, ColourDepth::Eight);
  // At eight colours, bright white becomes white (37) plus bold (1) on red (41).
  EXPECT_EQ(eight.substr(0, 12), "\x1b[37;1;41m W");
}

}  // namespace
}  // namespace wellrun
