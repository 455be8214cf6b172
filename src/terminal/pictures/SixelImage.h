// Pictures for terminals that show sixel graphics: a frame resized to a
// pixel size and encoded by libsixel with the frame's own palette, so every
// pixel keeps its exact colour (no dithering, no colour reduction).
#pragma once

#include <string>

#include "terminal/pictures/ImageFit.h"
#include "terminal/pictures/PaletteImage.h"

namespace wellrun {

// The sixel image (a 7-bit DCS ... ST sequence) of the frame at that size;
// empty when it cannot be encoded.
std::string SixelShowImage(const PaletteImage& frame, PixelSize size);

}  // namespace wellrun
