// A notice about the well file on the screen the user is looking at: what
// became of an append journal found beside the well (an interrupted append
// undone, a journal that does not fit set aside, one that cannot be removed).
#pragma once

#include <string_view>

#include "console/Console.h"

namespace wellrun {

// Below the last printed line, after an empty one: the notice as a detail
// line (grey on black, the whole row), then a key. The colours are put back
// as they were. Nothing at all for an empty notice.
void ShowFileNotice(Console& console, std::string_view notice);

}  // namespace wellrun
