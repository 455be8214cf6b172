// The glyphs the terminal can show, chosen by the locale's character set:
// in UTF-8 every code-page-437 glyph and braille dots as they are; in any
// other character set the terminal's own line-drawing set (acsc) for the
// box-drawing and a few other glyphs, plain ASCII stand-ins for the rest,
// and ASCII strokes for braille dots. Every glyph is one cell wide either
// way, so columns never move.
#pragma once

#include <cstdint>
#include <string_view>

namespace wellrun {

enum class GlyphSet { Unicode, Ascii };

// UTF-8 ("UTF-8", "utf8") gives Unicode glyphs; every other character set ASCII.
GlyphSet GlyphSetForCodeset(std::string_view codeset);

// A glyph as the terminal is given it: a character, or with lineDrawing
// the letter of the line-drawing set that shows it (the VT100 letters:
// q horizontal, x vertical, l k m j corners, t u v w n tees and cross,
// a shade, 0 block, f degree, g plus-minus, y z less and greater or equal,
// { pi, } pound, ` diamond, ~ bullet). A terminal without the set shows
// the curses library's ASCII forms of these letters instead.
struct TerminalGlyph {
  char32_t ch = U' ';
  bool lineDrawing = false;
  bool operator==(const TerminalGlyph&) const = default;
};

// The glyph for a byte of the text screen.
TerminalGlyph Cp437Glyph(std::uint8_t byte, GlyphSet set);

// The glyph for a Unicode glyph of a chart in cells: a code-page-437 glyph
// or a braille pattern (U+2800 to U+28FF).
TerminalGlyph ShownGlyph(char32_t glyph, GlyphSet set);

// The plain ASCII character standing in for a byte, for text written where
// no line-drawing set can be asked for (the screen kept after the end).
char AsciiStandIn(std::uint8_t byte);

// The ASCII character that best draws a braille pattern's dots (bits as in
// U+2800: 0x01 0x02 0x04 0x40 down the left column, 0x08 0x10 0x20 0x80
// down the right): '-' or '_' for a horizontal stroke, '|' for a vertical
// one, '/' and '\' for slopes, '+' where strokes cross, '\'' '.' ':' for
// single dots, '#' for a full cell.
char AsciiDots(std::uint8_t dots);

}  // namespace wellrun
