// Reading a text screen as a person sees it: the characters of a run of
// cells, their colours, a row without its trailing blanks.
#pragma once

#include <string>

#include "console/Screen.h"

namespace wellrun::testing {

// The cells of a screen row from a column, as text.
std::string TextAt(const Screen& screen, int row, int col, int length);
// True when every cell of the run holds the colours fg on bg.
bool ColoursAt(const Screen& screen, int row, int col, int length, int fg, int bg);
// A row with trailing blanks removed.
std::string RowTrimmed(const Screen& screen, int row);

}  // namespace wellrun::testing
