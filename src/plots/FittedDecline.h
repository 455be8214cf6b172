// A decline fitted to one stream of a well and made ready to draw: the
// analysis, the fitted curve sampled over the fit window and the forecast,
// its P90 to P10 range where the analysis made one, and the window shaded behind it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "model/WellTable.h"
#include "plots/PlotModel.h"
#include "plots/PlotSettings.h"

namespace wellrun {

struct DeclineSample {
  double day = 0;         // days since 1/01/1970
  double rate = 0;        // the curve's daily rate
  double cumulative = 0;  // the curve's volume from the start of the fit
  double low = 0;         // the P90 and P10 rates, when the range is known
  double high = 0;
};

struct FittedDecline {
  DeclineAnalysis analysis;
  std::vector<DeclineSample> samples;  // empty when the history could not be fitted
  bool hasRange = false;
  double windowFrom = 0;  // the fit window in days (the first period's start to the last's end)
  double windowTo = 0;
};

// Fits the request's stream over its rows of the table and samples the
// curve from the fit's start to the end of the forecast drawn.
FittedDecline FitDecline(const WellTable& rows, float recordCount, const FitRequest& request);

// "hyperbolic, b 0.71, Di 56 %/yr": the model of a fitted analysis in a few
// words (Di the effective decline of the first year).
std::string DeclineModelText(const DeclineAnalysis& analysis);

// "Gas fit: hyperbolic, b 0.71, Di 56 %/yr": the legend of a fitted curve.
std::string FittedCurveLabel(const FittedDecline& fitted);

}  // namespace wellrun
