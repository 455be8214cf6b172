// The fitted decline curve of one stream drawn over a finished chart: from
// the start of the time window on through the forecast range, dashed, in the
// stream's colour, each row at the reading the fit gives its period.
#pragma once

#include "charts/ChartRequest.h"
#include "decline/DeclineHistory.h"

namespace wellrun {

// Draws the curve of `stream` fitted over the chart's time window (the fit's
// defaults: readings as volumes, the model chosen by AICc); a window that
// cannot be fitted is failure 5 with the reason.
void DrawFittedCurve(Console& console, const ProgramState& state, const ChartRequest& request,
                     Stream stream);

}  // namespace wellrun
