// Saves a graphics frame as a palette-indexed PNG image with the mode's
// palette, so that a chart can be kept, printed or sent on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/Graphics.h"

namespace wellrun {

// The frame as PNG bytes: the mode's pixel size, its 4- or 16-colour palette,
// 2 or 4 bits a pixel. Empty in the text mode (no frame) or when encoding fails.
std::vector<std::uint8_t> EncodePng(const Graphics& graphics);

// Writes the frame to path as a PNG: first to a new file in the same
// directory, then renamed over path, so that path holds either the old image
// or the whole new one. False, and path untouched, when it cannot be written
// (no frame, directory missing or not writable, path a directory, disk full).
// Never throws.
bool WritePng(const std::string& path, const Graphics& graphics);

}  // namespace wellrun
