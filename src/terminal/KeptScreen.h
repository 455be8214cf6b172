// The last text screen as plain UTF-8 lines with colour sequences, written
// to the terminal after the program has left full-screen mode so that what
// it showed last stays readable above the shell prompt.
#pragma once

#include <string>

#include "console/Screen.h"
#include "terminal/pictures/GlyphSet.h"
#include "terminal/pictures/PcColours.h"

namespace wellrun {

// Rows 1 to the last row that shows anything (or holds the cursor), each
// ended by a colour reset and a line feed; blanks on black at the end of a
// row are left out. Every byte is its code-page-437 glyph, or its ASCII
// stand-in where the locale's character set is not UTF-8. Black background
// is the terminal's own background and light grey on black its own text
// colour, so the text reads on light and dark terminals alike; other colours
// are given in the depth the terminal has (none on a terminal without colours).
std::string KeptScreenText(const Screen& screen, ColourDepth depth,
                           GlyphSet glyphs = GlyphSet::Unicode);

}  // namespace wellrun
