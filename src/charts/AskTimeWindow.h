// The time window of the charts: the shown rows narrowed to a period chosen
// by its first and last date.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Narrows the shown rows to those between a typed first and last date; a
// date found in no row leaves its end of the window as it was.
void AskTimeWindow(Console& console, ProgramState& state);

}  // namespace wellrun
