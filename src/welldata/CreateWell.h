// The new-well dialogue: the name and first reading of a new well, its file,
// then data entry.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Asks for the name and first reading of a new well; once its file has been
// written (an existing file of that name kept as <base>.BAK first) the new
// well becomes the current one and data entry follows. A form left with any
// answer but C, or a file that cannot be written, leaves the current well as
// it was.
void CreateWell(Console& console, ProgramState& state);

}  // namespace wellrun
