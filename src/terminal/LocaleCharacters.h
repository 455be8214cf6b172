// Takes the character set from the user's locale, so that the terminal is
// sent only glyphs it can show: UTF-8 where the locale says so, otherwise
// ASCII and the terminal's line-drawing set.
#pragma once

#include "terminal/pictures/GlyphSet.h"

namespace wellrun {

// Sets the character type from the environment (LC_ALL, LC_CTYPE, LANG, as
// the C library reads them) and returns the glyph set its character set
// allows. Every other part of the locale stays C, so numbers never change
// their form. A locale that names UTF-8 but is not installed still counts
// as UTF-8 (through C.UTF-8), since the terminal it describes is.
GlyphSet UseLocaleCharacters();

}  // namespace wellrun
