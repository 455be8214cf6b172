// The main menu and the dispatch of its keys to the operations.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Clears the screen, draws the menu and reads one key into MenuKey.
void MainMenu(Console& console, ProgramState& state);
// Runs the operation MenuKey chooses; "7" ends the program.
void Dispatch(Console& console, ProgramState& state);

}  // namespace wellrun
