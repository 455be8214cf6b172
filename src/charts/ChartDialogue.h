// The chart dialogue of menu choice 3: the graph style, the appearance of the
// chart, the time window and the forecast range, then the chart itself.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Asks for the style and, on request, the appearance, time window and
// forecast range, then draws the chart of the configured adapter. Returns at
// once when no well is loaded; a GraphicsCard other than 1, 2 or 3 is
// failure 39 once every question has been asked.
void DrawCurve(Console& console, ProgramState& state);

}  // namespace wellrun
