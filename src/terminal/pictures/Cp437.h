// The code-page-437 table: every byte of the console's text as the Unicode
// glyph a PC screen shows for it, and typed Unicode back to those bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace wellrun {

// The glyph shown for a byte. Control codes (0-31, 127) give their PC
// pictures (a smiling face, a heart, arrows, a house ...), never a control
// character, so no byte can drive the terminal; byte 0 shows as a blank.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is the code point; ASCII text maps to itself.
// Nothing for code points the code page does not have.
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& out, char32_t codePoint);

}  // namespace wellrun
