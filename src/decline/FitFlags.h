// What a reader of a fit's numbers must know, as flags: rows the curve cannot
// describe (outliers beyond 3.5 robust deviations, or the rows a robust fit
// weighed down, named by their dates), residuals that run in long stretches
// of one sign, a curve that explains little of the history, a shape
// parameter the history does not pin down, and an initial rate out of all
// proportion to the history.
#pragma once

#include <string>
#include <vector>

#include "decline/DeclineFit.h"
#include "decline/DeclineHistory.h"

namespace wellrun {

// The rows whose residual lies beyond 3.5 robust deviations from the others'.
std::vector<std::size_t> OutlierRows(const std::vector<double>& residuals);

// The flags about the rows: outliers (for a least-squares fit) or the rows a
// robust fit weighed down to less than half.
std::vector<std::string> RowFlags(const DeclineHistory& history, const ModelFit& fit, bool robust);

// The flag of residuals in long runs of one sign, if they are.
std::vector<std::string> RunsFlags(const ModelFit& fit, double rmse);

// The fitted initial rate: qi, or for Duong's curve (unbounded at time 0)
// its rate at the middle of the earliest row.
double InitialRate(const DeclineHistory& history, const ModelFit& fit);

// The largest daily rate of the history.
double LargestRate(const DeclineHistory& history);

}  // namespace wellrun
