// The glyphs a terminal is sent in each character set: the code page's
// glyphs in UTF-8; the line-drawing set and ASCII stand-ins otherwise, one
// cell each; braille dots as ASCII strokes.
#include <gtest/gtest.h>

#include "terminal/pictures/GlyphSet.h"

namespace wellrun {
namespace {

TEST(GlyphSet, CharacterSetOfTheLocale) {
  const struct {
    const char* codeset;
    GlyphSet glyphs;
  } cases[] = {{"UTF-8", GlyphSet::Unicode},
               {"utf8", GlyphSet::Unicode},
               {"ANSI_X3.4-1968", GlyphSet::Ascii},
               {"ISO-8859-1", GlyphSet::Ascii},
               {"", GlyphSet::Ascii}};
  for (const auto& c : cases) EXPECT_EQ(GlyphSetForCodeset(c.codeset), c.glyphs) << c.codeset;
}

TEST(GlyphSet, TextScreenBytes) {
  const struct {
    std::uint8_t byte;
    TerminalGlyph unicode;
    TerminalGlyph ascii;
  } cases[] = {
      {'A', {U'A', false}, {U'A', false}},
      {' ', {U' ', false}, {U' ', false}},
      {0x00, {U' ', false}, {U' ', false}},
      {0xC4, {U'\u2500', false}, {U'q', true}},  // single horizontal line
      {0xCD, {U'\u2550', false}, {U'q', true}},  // double horizontal line
      {0xB3, {U'\u2502', false}, {U'x', true}},
      {0xBA, {U'\u2551', false}, {U'x', true}},
      {0xC9, {U'\u2554', false}, {U'l', true}},
      {0xBB, {U'\u2557', false}, {U'k', true}},
      {0xC8, {U'\u255A', false}, {U'm', true}},
      {0xD9, {U'\u2518', false}, {U'j', true}},
      {0xC5, {U'\u253C', false}, {U'n', true}},
      {0xDB, {U'\u2588', false}, {U'0', true}},
      {0xB1, {U'\u2592', false}, {U'a', true}},
      {0xF8, {U'\u00B0', false}, {U'f', true}},
      {0x82, {U'\u00E9', false}, {U'e', false}},  // e acute without its accent
      {0x9A, {U'\u00DC', false}, {U'U', false}},
      {0x1B, {U'\u2190', false}, {U'<', false}},  // never the control itself
      {0x18, {U'\u2191', false}, {U'^', false}},
      {0x7F, {U'\u2302', false}, {U'^', false}},
      {0xE3, {U'\u03C0', false}, {U'{', true}},
      {0xFF, {U'\u00A0', false}, {U' ', false}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp437Glyph(c.byte, GlyphSet::Unicode), c.unicode) << int{c.byte};
    EXPECT_EQ(Cp437Glyph(c.byte, GlyphSet::Ascii), c.ascii) << int{c.byte};
  }
}

// In ASCII every byte is one printable ASCII character, so columns never move.
TEST(GlyphSet, EveryAsciiStandInIsOnePrintableCharacter) {
  for (int byte = 0; byte < 256; ++byte) {
    const char c = AsciiStandIn(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << byte;
    const TerminalGlyph glyph = Cp437Glyph(static_cast<std::uint8_t>(byte), GlyphSet::Ascii);
    EXPECT_TRUE(glyph.ch >= 0x20 && glyph.ch < 0x7F) << byte;
  }
}

TEST(GlyphSet, BrailleDotsAsAsciiStrokes) {
  const struct {
    std::uint8_t dots;
    char ascii;
  } cases[] = {
      {0x00, ' '},  {0x12, '-'},  // across the second dot row
      {0x09, '-'},                // across the top
      {0xC0, '_'},                // across the bottom
      {0x47, '|'},                // down the left column
      {0xB8, '|'},                // down the right column
      {0x81, '\\'},               // top left to bottom right
      {0x48, '/'},                // bottom left to top right
      {0x57, '+'},                // a column crossed by a row
      {0x01, '\''},               // one dot high
      {0x80, '.'},                // one dot low
      {0x41, ':'},                // two dots apart in one column
      {0xFF, '#'},  {0x7F, '#'},
  };
  for (const auto& c : cases) EXPECT_EQ(AsciiDots(c.dots), c.ascii) << int{c.dots};
  // Braille glyphs of a chart in cells become these strokes; other glyphs
  // of the chart's text go through the code page.
  EXPECT_EQ(ShownGlyph(U'\u2812', GlyphSet::Ascii), (TerminalGlyph{U'-', false}));
  EXPECT_EQ(ShownGlyph(U'\u2812', GlyphSet::Unicode), (TerminalGlyph{U'\u2812', false}));
  EXPECT_EQ(ShownGlyph(U'\u2500', GlyphSet::Ascii), (TerminalGlyph{U'q', true}));
  EXPECT_EQ(ShownGlyph(U'J', GlyphSet::Ascii), (TerminalGlyph{U'J', false}));
}

}  // namespace
}  // namespace wellrun
