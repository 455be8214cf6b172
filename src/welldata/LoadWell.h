// Loading a well file into the well table.
#pragma once

#include <string>

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Reads the well file WellPath + fileName into the table; only a file read
// whole becomes the current well (WorkingFileName and all). An append
// journal beside the well is settled first (see SettleInterruptedAppend),
// with a notice on the loading screen that waits for a key.
void LoadWell(Console& console, ProgramState& state, const std::string& fileName);

}  // namespace wellrun
