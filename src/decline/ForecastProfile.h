// The forecast of an analysis as the profile engineers load into economics:
// calendar months or years from the day after the history to the limit or
// the horizon, each with its rate, volume and cumulative, and the P90 to P10
// rate from the fit's range (the band a plot draws around the curve).
#pragma once

#include <vector>

#include "decline/DeclineAnalysis.h"

namespace wellrun {

// The periods of a fitted analysis (none for an analysis without a fit).
std::vector<ForecastPeriod> ForecastProfile(const DeclineAnalysis& analysis, ForecastStep step);

}  // namespace wellrun
