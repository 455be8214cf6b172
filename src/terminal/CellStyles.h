// The curses attributes and colour pair that show a PC foreground colour on
// a PC background on this terminal: worked out on first use and kept, with
// colour pairs made as they are needed while the terminal has room for more.
#pragma once

#include <array>
#include <map>
#include <utility>

#include "terminal/pictures/PcColours.h"

namespace wellrun {

class CellStyles {
 public:
  struct Style {
    int pair = -1;  // -1: not worked out yet
    unsigned attrs = 0;
  };

  CellStyles() = default;
  explicit CellStyles(ColourDepth depth) : depth_(depth) {}

  // The colours are taken modulo 16. Without colours a coloured background
  // shows as reverse video. Asked for every cell drawn: what is known
  // already is answered inline.
  Style For(int fg, int bg) {
    Style& style = styles_[static_cast<std::size_t>(((fg & 15) << 4) | (bg & 15))];
    if (style.pair < 0) WorkOut(style, fg, bg);
    return style;
  }

 private:
  void WorkOut(Style& style, int fg, int bg);

  ColourDepth depth_ = ColourDepth::Mono;
  std::array<Style, 256> styles_{};
  std::map<std::pair<int, int>, int> pairs_;
  int nextPair_ = 1;
};

}  // namespace wellrun
