// Frames as character cells: the way of terminals without pixel pictures
// (or behind tmux or screen), and what every other way falls back to where
// it cannot show a frame.
#pragma once

#include "terminal/pictures/FramePictures.h"

namespace wellrun {

// The frame as braille cells with its text laid over, on the whole area.
FrameOnTerminal FrameInCells(const PaletteImage& frame, const Screen& text, TerminalArea area);

class CellPictures final : public FramePictures {
 public:
  FrameOnTerminal Show(const PaletteImage& frame, std::span<const std::uint8_t> png,
                       const Screen& text, TerminalArea area) const override;
};

}  // namespace wellrun
