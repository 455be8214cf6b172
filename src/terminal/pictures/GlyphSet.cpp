#include "terminal/pictures/GlyphSet.h"

#include <array>
#include <bit>
#include <string_view>

#include "terminal/pictures/Cp437.h"

namespace wellrun {
namespace {

// ASCII stand-ins of bytes 0-31 (the PC's pictures of the control codes)
// and 128-255 (accented letters without their accents, box drawing as + - |
// =, shades and blocks as #, Greek and maths by their nearest letter).
constexpr std::string_view LowStandIns = " @@****o#o#*****><|!PS_|^v><L-^v";
constexpr std::string_view HighStandIns =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_||\""
    "aBGpEsutFOOd8fen"
    "=+><()/~o..vn2# ";
static_assert(LowStandIns.size() == 32 && HighStandIns.size() == 128);

constexpr char HouseStandIn = '^';  // byte 127

// Bytes the terminal's line-drawing set shows, with its letter for each.
struct LineDrawing {
  std::uint8_t byte;
  char letter;
};
constexpr LineDrawing LineDrawings[] = {
    {0x04, '`'}, {0x07, '~'}, {0x9C, '}'}, {0xB0, 'a'}, {0xB1, 'a'}, {0xB2, 'a'}, {0xB3, 'x'},
    {0xB4, 'u'}, {0xB5, 'u'}, {0xB6, 'u'}, {0xB7, 'k'}, {0xB8, 'k'}, {0xB9, 'u'}, {0xBA, 'x'},
    {0xBB, 'k'}, {0xBC, 'j'}, {0xBD, 'j'}, {0xBE, 'j'}, {0xBF, 'k'}, {0xC0, 'm'}, {0xC1, 'v'},
    {0xC2, 'w'}, {0xC3, 't'}, {0xC4, 'q'}, {0xC5, 'n'}, {0xC6, 't'}, {0xC7, 't'}, {0xC8, 'm'},
    {0xC9, 'l'}, {0xCA, 'v'}, {0xCB, 'w'}, {0xCC, 't'}, {0xCD, 'q'}, {0xCE, 'n'}, {0xCF, 'v'},
    {0xD0, 'v'}, {0xD1, 'w'}, {0xD2, 'w'}, {0xD3, 'm'}, {0xD4, 'm'}, {0xD5, 'l'}, {0xD6, 'l'},
    {0xD7, 'n'}, {0xD8, 'n'}, {0xD9, 'j'}, {0xDA, 'l'}, {0xDB, '0'}, {0xE3, '{'}, {0xF1, 'g'},
    {0xF2, 'z'}, {0xF3, 'y'}, {0xF8, 'f'}};

// The line-drawing letter of each byte, 0 where the set has none.
constexpr std::array<char, 256> LineDrawingLetters = [] {
  std::array<char, 256> letters{};
  for (const LineDrawing& entry : LineDrawings) letters[entry.byte] = entry.letter;
  return letters;
}();

// Braille dot bits of each of the four dot rows, left and right column.
constexpr std::array<std::uint8_t, 4> RowBits = {0x09, 0x12, 0x24, 0xC0};
constexpr std::uint8_t LeftColumn = 0x47;
constexpr std::uint8_t RightColumn = 0xB8;

// The mean dot row of a column's dots, in quarters (0 top, 3 bottom) times its dot count.
int RowSum(std::uint8_t columnDots) {
  int sum = 0;
  for (int row = 0; row < 4; ++row) {
    if ((columnDots & RowBits[static_cast<std::size_t>(row)]) != 0) sum += row;
  }
  return sum;
}

}  // namespace

GlyphSet GlyphSetForCodeset(std::string_view codeset) {
  return codeset == "UTF-8" || codeset == "utf-8" || codeset == "UTF8" || codeset == "utf8"
             ? GlyphSet::Unicode
             : GlyphSet::Ascii;
}

char AsciiStandIn(std::uint8_t byte) {
  if (byte < 32) return LowStandIns[byte];
  if (byte == 127) return HouseStandIn;
  if (byte < 128) return static_cast<char>(byte);
  return HighStandIns[byte - 128u];
}

TerminalGlyph Cp437Glyph(std::uint8_t byte, GlyphSet set) {
  if (set == GlyphSet::Unicode) return {Cp437ToUnicode(byte), false};
  if (const char letter = LineDrawingLetters[byte]; letter != 0) {
    return {static_cast<char32_t>(letter), true};
  }
  return {static_cast<char32_t>(AsciiStandIn(byte)), false};
}

TerminalGlyph ShownGlyph(char32_t glyph, GlyphSet set) {
  if (set == GlyphSet::Unicode || glyph < 0x80) return {glyph, false};
  if (glyph >= 0x2800 && glyph <= 0x28FF) {
    return {static_cast<char32_t>(AsciiDots(static_cast<std::uint8_t>(glyph - 0x2800))), false};
  }
  const auto byte = UnicodeToCp437(glyph);
  return byte ? Cp437Glyph(*byte, set) : TerminalGlyph{U'?', false};
}

char AsciiDots(std::uint8_t dots) {
  const int count = std::popcount(dots);
  if (count == 0) return ' ';
  if (count >= 6) return '#';
  const auto left = static_cast<std::uint8_t>(dots & LeftColumn);
  const auto right = static_cast<std::uint8_t>(dots & RightColumn);
  int fullRows = 0;
  int usedRows = 0;
  int lowestRow = 0;
  for (int row = 0; row < 4; ++row) {
    const std::uint8_t bits = RowBits[static_cast<std::size_t>(row)];
    if ((dots & bits) == bits) ++fullRows;
    if ((dots & bits) != 0) {
      ++usedRows;
      lowestRow = row;
    }
  }
  const int tallestColumn = std::max(std::popcount(left), std::popcount(right));
  if (fullRows > 0) {
    if (tallestColumn >= 3) return '+';
    return lowestRow == 3 ? '_' : '-';
  }
  if (left == 0 || right == 0) {
    if (usedRows >= 2) return tallestColumn >= 3 || usedRows == 4 ? '|' : ':';
    return lowestRow >= 2 ? '.' : '\'';
  }
  // Dots in both columns, no row full: a slope, falling or rising.
  const int leftMean = RowSum(left) * std::popcount(right);
  const int rightMean = RowSum(right) * std::popcount(left);
  if (leftMean < rightMean) return '\\';
  if (leftMean > rightMean) return '/';
  return ':';
}

}  // namespace wellrun
