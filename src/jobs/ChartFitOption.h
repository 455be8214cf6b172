// `--fit STREAM` of the chart job: the fitted decline curve of a stream laid
// over the chart as one of its overlays.
#pragma once

#include <string>
#include <string_view>

#include "charts/ChartRequest.h"

namespace wellrun {

// Adds the stream's fitted curve to the chart's overlays. Returns what is
// wrong with the word, empty when it is good.
std::string TakeFittedCurve(ChartRequest& chart, std::string_view stream);

}  // namespace wellrun
