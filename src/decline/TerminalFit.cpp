#include "decline/TerminalFit.h"

#include <cmath>

#include "decline/ScalarSearch.h"

namespace wellrun {

namespace {
// Di is searched within this many units of ln around its starting value.
constexpr double DeclineReach = 3;
constexpr int DeclineGridPoints = 13;
constexpr int ExponentGridPoints = 11;
constexpr double Tolerance = 1e-9;
// b is found to this: far below the digits it is shown with.
constexpr double ExponentTolerance = 1e-6;
}  // namespace

ScaledShape FitScale(const std::vector<HistoryPoint>& points, const ArpsCurve& shape) {
  // Shifted by the first point's value so that the sums stay small.
  const double shift = points.front().logRate;
  double sum = 0, sumSquares = 0;
  for (const HistoryPoint& point : points) {
    const double z = point.logRate - shift - shape.LogShape(point.time) -
                     shape.PeriodAverageGap(point.time, point.span);
    sum += z, sumSquares += z * z;
  }
  const double count = static_cast<double>(points.size());
  const double mean = sum / count;
  return {mean + shift, std::max(0.0, sumSquares - count * mean * mean)};
}

TerminalFit FitWithTerminal(const std::vector<HistoryPoint>& points, const ArpsCurve& start,
                            bool bFixed, double bMax, double terminal) {
  const double centre = std::log(start.di());
  auto bestDecline = [&](double b) {
    auto sse = [&](double logDi) {
      return FitScale(points, ArpsCurve(1, std::exp(logDi), b, terminal)).sse;
    };
    return MinimiseOverRange(sse, centre - DeclineReach, centre + DeclineReach, DeclineGridPoints,
                             Tolerance);
  };
  TerminalFit fit;
  fit.b = start.b();
  if (!bFixed) {
    const ScalarMinimum exponent =
        MinimiseOverRange([&](double b) { return bestDecline(b).value; }, 0, bMax,
                          ExponentGridPoints, ExponentTolerance);
    fit.b = exponent.x;
    fit.converged = exponent.converged;
  }
  const ScalarMinimum decline = bestDecline(fit.b);
  fit.di = std::exp(decline.x);
  fit.diAtEdge = decline.edge != 0;
  fit.converged = fit.converged && decline.converged;
  fit.qi = std::exp(FitScale(points, ArpsCurve(1, fit.di, fit.b, terminal)).logQi);
  return fit;
}

}  // namespace wellrun
