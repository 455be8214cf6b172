// Pictures for terminals that show sixel graphics: a frame resized to a
// pixel size and encoded by libsixel with the frame's own palette, so every
// pixel keeps its exact colour (no dithering, no colour reduction).
#pragma once

#include <string>

#include "terminal/pictures/FramePictures.h"
#include "terminal/pictures/ImageFit.h"
#include "terminal/pictures/PaletteImage.h"

namespace wellrun {

// The sixel image (a 7-bit DCS ... ST sequence) of the frame at that size;
// empty when it cannot be encoded.
std::string SixelShowImage(const PaletteImage& frame, PixelSize size);

// Frames as sixel images, pixel for pixel, in the largest 4:3 box above the
// last row (a picture reaching it would scroll the screen) and within the
// largest image the terminal takes (0: it did not say). The size of a cell
// in pixels must be known; where it is not, frames are character cells.
// The next screen, drawn anew, covers them.
class SixelPictures final : public FramePictures {
 public:
  SixelPictures(int maxWidth, int maxHeight) : maxWidth_(maxWidth), maxHeight_(maxHeight) {}
  FrameOnTerminal Show(const PaletteImage& frame, std::span<const std::uint8_t> png,
                       const Screen& text, TerminalArea area) const override;

 private:
  int maxWidth_;
  int maxHeight_;
};

}  // namespace wellrun
