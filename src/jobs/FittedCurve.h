// The fitted decline curve of one stream drawn over a finished chart: from
// the start of the time window on through the forecast range, dashed, in the
// stream's colour, each row at the reading the fit gives its period.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "decline/DeclineHistory.h"
#include "jobs/ChartRequest.h"

namespace wellrun {

// Draws the curve of `stream` fitted over the chart's time window (the fit's
// defaults: readings as volumes, the model chosen by AICc); a window that
// cannot be fitted is failure 5 with the reason.
void DrawFittedCurve(Console& console, const ProgramState& state, const ChartRequest& request,
                     Stream stream);

// `--fit STREAM` of the chart job: adds the stream's curve to the chart's
// overlays. Returns what is wrong with the word, empty when it is good.
std::string TakeFittedCurve(ChartRequest& chart, std::string_view stream);

}  // namespace wellrun
