/*
 * Returns a fitted analysis's forecast profile. The yearly step reuses the analysis's own forecast
 * years; any other step is rebuilt from the curve and given rate ranges.
 */
#include "decline/ForecastProfile.h"

namespace wellrun {

std::vector<ForecastPeriod> ForecastProfile(const DeclineAnalysis& analysis, ForecastStep step) {
  if (analysis.verdict != FitVerdict::Fitted) return {};
  if (step == ForecastStep::Yearly) return analysis.forecast.years;
  std::vector<ForecastPeriod> periods =
      ForecastPeriods(analysis.fit.curve, analysis.history, analysis.forecast, step);
  AddRateRanges(analysis.range, periods);
  return periods;
}

}  // namespace wellrun
