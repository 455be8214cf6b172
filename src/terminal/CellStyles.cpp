/*
 * Works out and stores the curses attributes and colour pair for one foreground and background,
 * reusing a pair already made for the same terminal colours.
 */
#include "terminal/CellStyles.h"

#include <curses.h>

namespace wellrun {

void CellStyles::WorkOut(Style& style, int fg, int bg) {
  const TerminalColour f = TerminalColourFor(fg, depth_, true);
  const TerminalColour b = TerminalColourFor(bg, depth_, false);
  style.attrs = f.bold ? A_BOLD : A_NORMAL;
  style.pair = 0;
  if (depth_ == ColourDepth::Mono) {
    // In mono a background whose low 3 bits are set shows reversed: 8 gives 8 & 7 = 0, so it is
    // not reversed.
    if ((bg & 7) != 0) style.attrs |= A_REVERSE;
    return;
  }
  const auto key = std::make_pair(f.index, b.index);
  const auto found = pairs_.find(key);
  if (found != pairs_.end()) {
    style.pair = found->second;
  } else if (nextPair_ < COLOR_PAIRS && init_extended_pair(nextPair_, f.index, b.index) == OK) {
    pairs_.emplace(key, nextPair_);
    style.pair = nextPair_++;
  }
}

}  // namespace wellrun
