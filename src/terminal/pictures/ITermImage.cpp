/*
 * Builds the iTerm2 inline-image sequence and shows a frame with it when PNG bytes are given; with
 * no PNG bytes the frame falls back to character cells through FrameInCells.
 */
#include "terminal/pictures/ITermImage.h"

#include "terminal/pictures/Base64.h"
#include "terminal/pictures/CellPictures.h"
#include "terminal/pictures/ImageFit.h"

namespace wellrun {

std::string ITermShowImage(std::span<const std::uint8_t> png, int cols, int rows) {
  std::string out = "\x1b]1337;File=inline=1;width=" + std::to_string(cols) +
                    ";height=" + std::to_string(rows) + ";preserveAspectRatio=1:";
  AppendBase64(out, png);
  out += '\x07';
  return out;
}

FrameOnTerminal ITermPictures::Show(const PaletteImage& frame, std::span<const std::uint8_t> png,
                                    const Screen& text, TerminalArea area) const {
  if (png.empty()) return FrameInCells(frame, text, area);
  // One row fewer than the terminal has, so the cursor left below the image never scrolls the
  // screen.
  const CellSize cells = FitCells(area.cols, area.rows - 1, area.cellWidth, area.cellHeight);
  return {ITermShowImage(png, cells.cols, cells.rows), {}};
}

}  // namespace wellrun
