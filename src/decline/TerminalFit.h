// The least-squares fit of a curve whose terminal decline begins inside the
// history: ln(qi) is solved exactly for each Di and b, Di is searched for
// each b, and b over its whole range (or fixed, for the harmonic form). Each
// reading is compared with the curve's average over its period.
#pragma once

#include <vector>

#include "decline/ArpsCurve.h"
#include "decline/DeclineHistory.h"

namespace wellrun {

struct TerminalFit {
  double qi = 0, di = 0, b = 0;
  bool diAtEdge = false;  // Di ended on an end of its search range
  bool converged = true;
};

// Starts around the Di of `start` (a fit without the terminal decline); b is
// start.b() when `bFixed`, else searched in [0, bMax].
TerminalFit FitWithTerminal(const std::vector<HistoryPoint>& points, const ArpsCurve& start,
                            bool bFixed, double bMax, double terminal);

// The least-squares ln(qi) of a curve shape over the points, and the squared
// error left: the points' ln(rate) against the shape's ln(rate / qi) plus the
// gap of each period's average.
struct ScaledShape {
  double logQi;
  double sse;
};
ScaledShape FitScale(const std::vector<HistoryPoint>& points, const ArpsCurve& shape);

}  // namespace wellrun
