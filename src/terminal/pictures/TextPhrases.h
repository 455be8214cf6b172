// The text of a graphics mode's text grid as phrases, and where each goes
// on a terminal of another size, so that labels read as on the screen:
// their own spacing kept, each at the scaled place of its first character.
#pragma once

#include <vector>

#include "console/Screen.h"

namespace wellrun {

// Text on one row of the grid whose words are parted by single blanks, or
// by the blanks that pad a file name's base before its extension
// ("FILE: WELL1   .TXT"); two or more blanks before anything else part two
// phrases ("1/88   2"). The blanks inside a phrase belong to it.
struct Phrase {
  int row = 0;  // 1-based, of the text grid
  int col = 0;  // of its first character
  std::vector<Cell> cells;
};

// The phrases row by row, left to right.
std::vector<Phrase> Phrases(const Screen& text);

// Where a phrase goes on the terminal, 0-based.
struct PhrasePlace {
  int row = 0;
  int col = 0;
  bool operator==(const PhrasePlace&) const = default;
};

// The place of each phrase on cols x rows terminal cells: the row whose
// middle is nearest the middle of its grid row, the column its first
// character scales to; moved right only as far as needed to keep a blank
// after the phrase before it on that terminal row, and left where it would
// reach past the right edge.
std::vector<PhrasePlace> PlacePhrases(const std::vector<Phrase>& phrases, int gridCols,
                                      int gridRows, int cols, int rows);

}  // namespace wellrun
