// The semi-logarithmic chart: readings on five decades from 1 to 100,000,
// with the wait notice while the logarithms are computed, the decade grid and
// labels, inside the chart frame.
#pragma once

#include "console/Console.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"

namespace wellrun {

// Draws the chart, waits for a key and returns to the text screen.
void DrawLogChart(Console& console, const ProgramState& state, Adapter adapter);

// The same chart drawn into the console's graphics mode and left there,
// without the kept image, the key wait and the return to the text screen:
// for callers that look at the picture themselves.
void PaintLogChart(Console& console, const ProgramState& state, Adapter adapter);

}  // namespace wellrun
