// The 8 x 8 character glyphs of code page 437, used to draw text into the
// graphics modes' framebuffer.
#pragma once

#include <array>
#include <cstdint>

namespace wellrun {

// The glyph of a character: eight row bytes, top row first, bit 7 the leftmost
// pixel. Every one of the 256 codes has a glyph (0, 32 and 255 are blank).
const std::array<std::uint8_t, 8>& Glyph(std::uint8_t ch);

}  // namespace wellrun
