// The straight line through the logarithms of the rates over time: the
// exponential decline's own least-squares fit, and the test of whether a
// history declines at all.
#pragma once

#include <vector>

#include "decline/DeclineHistory.h"

namespace wellrun {

struct LogLinearFit {
  double intercept = 0;   // ln of the rate at time 0
  double slope = 0;       // change of ln(rate) per year
  double slopeError = 0;  // its standard error (0 with fewer than 3 points)
};

// The least-squares line through the points' ln(rate).
LogLinearFit FitLogLinear(const std::vector<HistoryPoint>& points);

}  // namespace wellrun
