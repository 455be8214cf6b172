// The program's entry: start-up with its recovery, the first configuration
// screen, then the menu loop with the general recovery.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Never returns; the run ends by throwing ProgramEnd.
[[noreturn]] void StartProgram(Console& console, ProgramState& state);

}  // namespace wellrun
