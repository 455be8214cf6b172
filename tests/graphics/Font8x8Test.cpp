// The 8 x 8 glyph table: every character that can be printed has a picture of
// its own, blanks are blank, and the box line the legend uses is one full row.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "graphics/Font8x8.h"

namespace wellrun {
namespace {

bool IsBlank(std::uint8_t ch) {
  for (const std::uint8_t row : Glyph(ch)) {
    if (row != 0) return false;
  }
  return true;
}

TEST(Font8x8Test, BlanksAreBlankAndEveryOtherCharacterShowsSomething) {
  for (int ch = 0; ch < 256; ++ch) {
    const bool blank = ch == 0 || ch == ' ' || ch == 255;
    EXPECT_EQ(IsBlank(static_cast<std::uint8_t>(ch)), blank) << ch;
  }
}

TEST(Font8x8Test, PrintableCharactersAndLettersCanBeToldApart) {
  // No two characters of the printable ASCII range, and none of the
  // accented and Greek letters, share a picture.
  std::map<std::array<std::uint8_t, 8>, int> seen;
  auto check = [&](int ch) {
    const auto [it, added] = seen.emplace(Glyph(static_cast<std::uint8_t>(ch)), ch);
    EXPECT_TRUE(added) << ch << " looks like " << it->second;
  };
  for (int ch = 33; ch <= 126; ++ch) check(ch);
  for (int ch = 128; ch <= 165; ++ch) check(ch);
  for (int ch = 224; ch <= 235; ++ch) check(ch);
}

TEST(Font8x8Test, SingleAndDoubleBoxLinesDiffer) {
  EXPECT_NE(Glyph(196), Glyph(205));  // horizontal
  EXPECT_NE(Glyph(179), Glyph(186));  // vertical
  EXPECT_NE(Glyph(218), Glyph(201));  // corner
}

TEST(Font8x8Test, HorizontalBoxLineIsOneFullRow) {
  int fullRows = 0;
  for (const std::uint8_t row : Glyph(196)) {
    EXPECT_TRUE(row == 0 || row == 0xFF);
    fullRows += row == 0xFF ? 1 : 0;
  }
  EXPECT_EQ(fullRows, 1);
}

TEST(Font8x8Test, LeftmostPixelIsTheHighestBit) {
  // "|" stands in the middle columns 3 and 4; the upright stroke of "[" lies
  // left of that of "]", so in higher bits.
  EXPECT_EQ(Glyph('|')[3], 0x18);
  EXPECT_GT(Glyph('[')[3], Glyph('|')[3]);
  EXPECT_LT(Glyph(']')[3], Glyph('|')[3]);
}

}  // namespace
}  // namespace wellrun
