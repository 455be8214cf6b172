// Encodes a graphics surface as a palette-indexed PNG image with the mode's
// palette, so that a picture can be kept, printed or sent on; and a
// full-colour picture drawn elsewhere as an RGB PNG.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/Graphics.h"

namespace wellrun {

// The frame as PNG bytes: the mode's pixel size, its 4- or 16-colour palette,
// 2 or 4 bits a pixel. Empty in the text mode (no frame) or when encoding fails.
// With a scale above 1 every pixel becomes a square of scale x scale pixels.
std::vector<std::uint8_t> EncodePng(const Graphics& graphics, int scale = 1);

// A picture of 32-bit pixels (in memory: blue, green, red and a byte that is
// not used, as cairo's image surfaces keep them, `stride` bytes a row) as an
// 8-bit RGB PNG. Empty when encoding fails or the picture is too large.
std::vector<std::uint8_t> EncodeTruecolourPng(const std::uint8_t* pixels, int width, int height,
                                              std::size_t stride);

// The same bytes, encoded once per picture: asked again for a surface that
// has not changed since (the same Version), it returns the bytes encoded
// before, so a chart kept as a file and shown as a picture is encoded once.
// The bytes stay valid until the next call on the same thread.
const std::vector<std::uint8_t>& PngOf(const Graphics& graphics);

}  // namespace wellrun
