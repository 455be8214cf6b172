// The P90 to P10 range of a fitted decline, where the analysis carries one:
// the low and high daily rates at given times and the low, middle and high
// estimates of ultimate recovery. The plots and the report draw and print
// it; an analysis without a range gives none, and only the fitted curve is
// drawn.
#pragma once

#include <optional>
#include <vector>

#include "decline/DeclineAnalysis.h"

namespace wellrun {

struct RateRange {
  std::vector<double> low;   // P90 daily rate at each time
  std::vector<double> high;  // P10 daily rate at each time
};

struct RecoveryRange {
  double p90 = 0;  // the low estimate
  double p50 = 0;
  double p10 = 0;  // the high estimate
};

// The range of rates at the times (years after the history's origin).
std::optional<RateRange> DeclineRateRange(const DeclineAnalysis& analysis,
                                          const std::vector<double>& times);

// The range of the estimated ultimate recovery.
std::optional<RecoveryRange> DeclineRecoveryRange(const DeclineAnalysis& analysis);

}  // namespace wellrun
