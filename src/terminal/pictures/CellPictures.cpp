/*
 * Shows a frame as character cells with its text laid over, across the whole terminal area. No
 * picture bytes are produced, and Show ignores the PNG it is given.
 */
#include "terminal/pictures/CellPictures.h"

namespace wellrun {

FrameOnTerminal FrameInCells(const PaletteImage& frame, const Screen& text, TerminalArea area) {
  return {
      {},
      RenderFrameOnTerminal(frame, text, area.cols, area.rows, area.cellWidth, area.cellHeight)};
}

FrameOnTerminal CellPictures::Show(const PaletteImage& frame, std::span<const std::uint8_t>,
                                   const Screen& text, TerminalArea area) const {
  return FrameInCells(frame, text, area);
}

}  // namespace wellrun
