// The forecast range of the charts: the time axis extended beyond the shown
// rows, with dates for the rows of the extension.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Extends the time axis beyond PeriodEnd so that the shown rows take a typed
// percentage of its length, and gives the rows of the extension dates. An
// axis that would reach past the well table's last row ends there, and one
// line on the screen says so and waits for a key.
void AskForecastRange(Console& console, ProgramState& state);

}  // namespace wellrun
