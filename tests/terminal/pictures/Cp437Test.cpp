#include <gtest/gtest.h>

#include <clocale>
#include <cwchar>
#include <cwctype>
#include <set>

#include "terminal/pictures/Cp437.h"

namespace wellrun {
namespace {

// Every byte must reach the terminal as a visible glyph one column wide:
// a control character would drive the terminal, a wide or zero-width one
// would shift the rest of the row.
TEST(Cp437, EveryByteIsOnePrintableColumn) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    SCOPED_TRACE(byte);
    EXPECT_FALSE(glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0));
    EXPECT_TRUE(std::iswprint(static_cast<wint_t>(glyph)));
    EXPECT_EQ(wcwidth(static_cast<wchar_t>(glyph)), 1);
  }
}

TEST(Cp437, GlyphsAreDistinctAndRoundTrip) {
  std::set<char32_t> seen;
  for (int byte = 1; byte < 256; ++byte) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(byte));
    EXPECT_TRUE(seen.insert(glyph).second) << "byte " << byte;
    EXPECT_EQ(UnicodeToCp437(glyph), static_cast<std::uint8_t>(byte)) << "byte " << byte;
  }
  // Byte 0 shows as a blank, which reads back as the blank.
  EXPECT_EQ(Cp437ToUnicode(0), U' ');
}

// Landmarks in each part of the table, so a shifted row shows up.
TEST(Cp437, KnownGlyphs) {
  const struct {
    std::uint8_t byte;
    char32_t glyph;
  } cases[] = {
      {0x01, U'\u263A'}, {0x07, U'\u2022'}, {0x0D, U'\u266A'}, {0x1B, U'\u2190'},
      {0x1F, U'\u25BC'}, {'A', U'A'},       {0x7F, U'\u2302'}, {0x80, U'\u00C7'},
      {0x9B, U'\u00A2'}, {0xB3, U'\u2502'}, {0xC9, U'\u2554'}, {0xDB, U'\u2588'},
      {0xE1, U'\u00DF'}, {0xF8, U'\u00B0'}, {0xFE, U'\u25A0'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << int{c.byte};
}

TEST(Cp437, CodePointsOutsideTheCodePageHaveNoByte) {
  for (char32_t cp : {U'\u20AC', U'\u4E00', U'\U0001F600', U'\u0000', U'\u001B', U'\u009B'}) {
    EXPECT_EQ(UnicodeToCp437(cp), std::nullopt) << static_cast<unsigned>(cp);
  }
}

TEST(Cp437, Utf8Encoding) {
  const struct {
    char32_t cp;
    const char* utf8;
  } cases[] = {
      {U'A', "A"},
      {U'\u00A2', "\xC2\xA2"},
      {U'\u2190', "\xE2\x86\x90"},
      {U'\u2800', "\xE2\xA0\x80"},
      {U'\U0001F600', "\xF0\x9F\x98\x80"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendUtf8(out, c.cp);
    EXPECT_EQ(out, c.utf8);
  }
}

}  // namespace
}  // namespace wellrun
