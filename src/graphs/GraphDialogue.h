// The chart dialogue of menu choice 3: the graph style, the appearance of the
// chart, the time window and the forecast range, then the chart itself.
#pragma once

#include "console/Console.h"
#include "shell/ProgramState.h"

namespace wellrun {

// Asks for the style and, on request, the appearance, time window and
// forecast range, then draws the chart of the configured adapter. Returns at
// once when no well is loaded; a GraphicsCard other than 1, 2 or 3 is
// failure 39 once every question has been asked.
void DrawCurve(Console& console, ProgramState& state);

// Narrows the shown rows to those between a typed first and last date; a
// date found in no row leaves its end of the window as it was.
void AskTimeWindow(Console& console, ProgramState& state);

// Extends the time axis beyond PeriodEnd so that the shown rows take a typed
// percentage of its length, and gives the rows of the extension dates.
void AskForecastRange(Console& console, ProgramState& state);

}  // namespace wellrun
