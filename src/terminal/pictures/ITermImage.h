// Pictures for terminals with iTerm2's inline-image protocol (iTerm2,
// WezTerm, mintty): a frame's PNG bytes in base64 inside one OSC 1337
// sequence, shown stretched over a number of cells in their shape.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "terminal/pictures/FramePictures.h"

namespace wellrun {

// OSC 1337 ; File=inline=1;width=cols;height=rows;preserveAspectRatio=1 :
// base64 PNG BEL, shown at the cursor.
std::string ITermShowImage(std::span<const std::uint8_t> png, int cols, int rows);

// Frames as inline images over the largest 4:3 box of cells above the last
// row: the cursor goes below the image, and on the last row the screen
// would scroll. The next screen, drawn anew, covers them.
class ITermPictures final : public FramePictures {
 public:
  bool SendsPng() const override { return true; }
  FrameOnTerminal Show(const PaletteImage& frame, std::span<const std::uint8_t> png,
                       const Screen& text, TerminalArea area) const override;
};

}  // namespace wellrun
