// The one way graphics frames reach this terminal, chosen at start-up: as a
// pixel picture in the kitty, iTerm2 or sixel protocol, or as character
// cells. Each way says what a frame becomes on a terminal of a given size
// and what takes a shown picture off it again.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "terminal/pictures/CellRendering.h"
#include "terminal/pictures/PaletteImage.h"

namespace wellrun {

// The terminal a frame is shown on: its size in cells, and the size of a
// cell in pixels (0 when not known).
struct TerminalArea {
  int cols = 0;
  int rows = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  bool KnownCells() const { return cellWidth > 0 && cellHeight > 0; }
};

// A frame as the terminal is given it: the bytes of a pixel picture, to be
// written from the top-left corner, or, where there are none, character
// cells (the area's cols x rows, row by row).
struct FrameOnTerminal {
  std::string picture;
  std::vector<GlyphCell> cells;
};

class FramePictures {
 public:
  virtual ~FramePictures() = default;

  // Whether frames go to the terminal as their PNG bytes, which are then
  // kept with the frame.
  virtual bool SendsPng() const { return false; }
  // The frame (with its PNG bytes where SendsPng, and the text grid laid
  // over it) on the whole area.
  virtual FrameOnTerminal Show(const PaletteImage& frame, std::span<const std::uint8_t> png,
                               const Screen& text, TerminalArea area) const = 0;
  // What takes a shown picture off the terminal; nothing where the next
  // screen, drawn anew in full, covers it.
  virtual std::string RemovalBytes() const { return {}; }
};

}  // namespace wellrun
