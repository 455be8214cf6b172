// The fitted decline curve of one stream drawn over a finished chart: from
// the start of the fit on through the forecast range, dashed, in the
// stream's colour, each row at the reading the fit gives its period.
#pragma once

#include <string>

#include "charts/ChartRequest.h"
#include "decline/DeclineAnalysis.h"

namespace wellrun {

// Draws the curve fitted with `options` (its stream, settings and rows; rows 0
// for the chart's time window) from the fit's first row on through the
// forecast range, ending where the forecast does (the economic limit or the
// horizon). Returns why there is no curve (a history that cannot be fitted),
// empty when it is drawn.
std::string DrawFittedCurve(Console& console, const ProgramState& state,
                            const ChartRequest& request, DeclineOptions options);

}  // namespace wellrun
