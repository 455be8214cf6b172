// The range of a fit's forecast, not one number: the fit's residuals are
// resampled in blocks that keep their runs (see BlockResampling), each
// resampled history is fitted again with the same model, and the spread of
// the refitted forecasts gives P90 (the low estimate, as reserves are
// reported), P50 and P10 of the EUR and of the rate at any time.
#pragma once

#include <cstdint>
#include <vector>

#include "decline/DeclineCurve.h"
#include "decline/DeclineFit.h"
#include "decline/DeclineForecast.h"
#include "decline/DeclineHistory.h"
#include "decline/Percentiles.h"

namespace wellrun {

struct RangeSettings {
  int samples = 1000;      // resampled histories; 0 for no range
  std::uint64_t seed = 1;  // the same seed gives the same range
};

struct DeclineRange {
  int samples = 0;  // the refits the range is made of; 0: no range
  std::uint64_t seed = 0;
  int blockLength = 0;  // residuals per resampled block
  Spread eur;
  Spread remaining;
  // The refitted curves, one per sample (in the fit's time: years after the
  // history's origin).
  std::vector<DeclineCurve> curves;

  // The daily rate at `time` (years after the history's origin), P90 to P10.
  Spread RateAt(double time) const;
};

// The range of a fit to the history whose forecast is `forecast` (its start,
// limit, horizon and cumulative to date are kept for every refit).
DeclineRange EstimateRange(const DeclineHistory& history, const ModelFit& fit,
                           const FitSettings& settings, const DeclineForecast& forecast,
                           const RangeSettings& range);

// The periods' rates at their ends, P90 to P10, from the range.
void AddRateRanges(const DeclineRange& range, std::vector<ForecastPeriod>& periods);

}  // namespace wellrun
