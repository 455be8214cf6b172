// The detail line: one screen row that says what went wrong or what was
// found, in words a user can act on, quieter than a message above it.
#pragma once

#include <string_view>

#include "console/Console.h"

namespace wellrun {

// The colours of the detail line: grey on black.
inline constexpr int DetailForeground = 7;
inline constexpr int DetailBackground = 0;

// Prints the text from the cursor in the detail line's colours. It fills the
// row, so nothing of what stood there before is left to confuse it, and is
// cut to the row's width ("..." at its end). Its bytes are cells like every
// other text, so a control byte in it shows as its glyph and never reaches
// the terminal. The colours stay set.
void PrintDetailLine(Console& console, std::string_view detail);

}  // namespace wellrun
