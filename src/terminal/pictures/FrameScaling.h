// Resizes a palette-indexed frame to a pixel size for terminals that show
// pixels one to one: each output pixel takes the frame pixel it falls on, so
// a frame enlarged by any factor keeps its exact colours; when shrinking,
// a drawn pixel wins over paper, so that one-pixel lines never vanish.
#pragma once

#include <cstdint>
#include <vector>

#include "terminal/pictures/ImageFit.h"
#include "terminal/pictures/PaletteImage.h"

namespace wellrun {

// Fills out (row by row, size.width x size.height) with the frame resized.
void ScaleFrame(const PaletteImage& frame, PixelSize size, std::vector<std::uint8_t>& out);

}  // namespace wellrun
