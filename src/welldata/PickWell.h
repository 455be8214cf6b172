// The well picker: the directory listing on the screen, a cursor moved over
// it in steps of one entry, and the name read back off the screen cells.
#pragma once

#include <string>

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Lists the well files, lets the user put the cursor on one and returns the
// name read back off the screen. Esc ends the program.
std::string PickWell(Console& console, const ProgramState& state);

}  // namespace wellrun
