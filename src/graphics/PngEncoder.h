// Encodes a graphics surface as a palette-indexed PNG image with the mode's
// palette, so that a picture can be kept, printed or sent on.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/Graphics.h"

namespace wellrun {

// The frame as PNG bytes: the mode's pixel size, its 4- or 16-colour palette,
// 2 or 4 bits a pixel. Empty in the text mode (no frame) or when encoding fails.
std::vector<std::uint8_t> EncodePng(const Graphics& graphics);

}  // namespace wellrun
