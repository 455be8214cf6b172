// The linear chart: readings on a common scale from 0 to MaxReading + 10,
// with its grid and y labels, inside the chart frame.
#pragma once

#include "console/Console.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"

namespace wellrun {

// Draws the chart, waits for a key and returns to the text screen.
void DrawLinearChart(Console& console, const ProgramState& state, Adapter adapter);

// The same chart drawn into the console's graphics mode and left there,
// without the kept image, the key wait and the return to the text screen:
// for callers that look at the picture themselves.
void PaintLinearChart(Console& console, const ProgramState& state, Adapter adapter);

}  // namespace wellrun
