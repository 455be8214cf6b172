// The two recoveries that catch every run-time failure: they write their
// message on row 10 of the text screen and wait for a key.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

void StartupRecovery(Console& console, ProgramState& state);
void GeneralRecovery(Console& console, ProgramState& state, int failureCode);

}  // namespace wellrun
