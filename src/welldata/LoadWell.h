// Loading a well file into the well table.
#pragma once

#include <string>

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Reads the well file WellPath + fileName into the table; only a file read
// whole becomes the current well (WorkingFileName and all).
void LoadWell(Console& console, ProgramState& state, const std::string& fileName);

}  // namespace wellrun
