#include "decline/ShapeStart.h"

#include <algorithm>
#include <cmath>

#include "decline/LogLinearFit.h"
#include "decline/ProfileFit.h"

namespace wellrun {

namespace {

// The grids of the exponents of the stretched and Duong forms.
constexpr int ExponentSteps = 20;
// The terminal grid: points looked at, and its steps in each parameter.
constexpr std::size_t GridPoints = 100;
constexpr double GridStep = 1;  // in ln
constexpr int SecondSteps = 9;
constexpr double LeastDecline = 1e-6;

struct Line {
  double intercept = 0, slope = 0, sse = 0;
};

// The least-squares line through (x[i], y[i]).
Line FitLine(const std::vector<double>& x, const std::vector<double>& y) {
  const double n = static_cast<double>(x.size());
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) mx += x[i], my += y[i];
  mx /= n, my /= n;
  double sxx = 0, sxy = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const double dx = x[i] - mx, dy = y[i] - my;
    sxx += dx * dx, sxy += dx * dy, syy += dy * dy;
  }
  Line line;
  line.slope = sxx > 0 ? sxy / sxx : 0;
  line.intercept = my - line.slope * mx;
  line.sse = std::max(0.0, syy - line.slope * sxy);
  return line;
}

}  // namespace

std::vector<ShapePoint> ShapeStarts(const DeclineHistory& history, const ShapeFamily& family) {
  std::vector<double> t, y;
  for (const HistoryPoint& point : history.points) {
    t.push_back(point.time);
    y.push_back(point.logRate);
  }
  switch (family.model) {
    case DeclineModel::Harmonic:
    case DeclineModel::Hyperbolic: {
      const bool harmonic = family.model == DeclineModel::Harmonic;
      const ProfileFit profile = FitProfile(t, y, harmonic ? 1 : 1 / family.high[1], harmonic);
      // On the low end of its range the curve is straight: b tends to 0 and
      // Di to a / b.
      const bool straight = profile.edge < 0 && !harmonic;
      const double b = straight ? 0 : 1 / profile.exponent;
      const double di = straight ? profile.a * profile.exponent : profile.a / b;
      return {family.Clamped({std::log(std::max(di, LeastDecline)), harmonic ? 0 : b})};
    }
    case DeclineModel::Stretched:
    case DeclineModel::Duong: {
      // For a given exponent both forms are straight lines in a function of
      // t: ln q = ln qi - t^n / tau^n, and ln q + m ln t = ln q1 + a E_m(t).
      const bool stretched = family.model == DeclineModel::Stretched;
      ShapePoint best{};
      double bestSse = INFINITY;
      std::vector<double> x(t.size()), z(t.size());
      for (int k = 0; k <= ExponentSteps; ++k) {
        const double e = family.low[1] + (family.high[1] - family.low[1]) * k / ExponentSteps;
        for (std::size_t i = 0; i < t.size(); ++i) {
          const double log = std::log(t[i]);
          x[i] = stretched ? std::exp(e * log) : Expm1Over(1 - e, log);
          z[i] = stretched ? y[i] : y[i] + e * log;
        }
        const Line line = FitLine(x, z);
        const bool declining = stretched ? line.slope < 0 : line.slope > 0;
        if (!declining || !(line.sse < bestSse)) continue;
        bestSse = line.sse;
        best = {stretched ? -std::log(-line.slope) / e : std::log(line.slope), e};
      }
      if (!std::isfinite(bestSse)) best = {0, family.high[1]};
      return {family.Clamped(best)};
    }
    default: {
      const LogLinearFit line = FitLogLinear(history.points);
      return {family.Clamped({std::log(std::max(-line.slope, LeastDecline)), 0})};
    }
  }
}

ShapePoint TerminalGridStart(const FitPoints& points, const ShapeFamily& family, double terminal) {
  FitPoints thinned;
  const std::size_t stride = std::max<std::size_t>(1, points.y.size() / GridPoints);
  for (std::size_t i = 0; i < points.y.size(); i += stride) {
    thinned.from.push_back(points.from[i]);
    thinned.to.push_back(points.to[i]);
    thinned.logSpan.push_back(points.logSpan[i]);
    thinned.y.push_back(points.y[i]);
    thinned.weight.push_back(points.weight[i]);
  }
  // An Arps decline below the terminal one is the terminal one from the start.
  const bool arps =
      family.model == DeclineModel::Hyperbolic || family.model == DeclineModel::Harmonic;
  const double from = arps ? std::max(family.low[0], std::log(terminal) - GridStep) : family.low[0];
  ShapePoint best = family.Clamped({from, family.low[1]});
  double bestSse = INFINITY;
  std::vector<double> fitted;
  const int seconds = family.count > 1 ? SecondSteps : 1;
  for (double first = from; first <= family.high[0]; first += GridStep) {
    for (int k = 0; k < seconds; ++k) {
      const double second =
          family.count > 1 ? family.low[1] + (family.high[1] - family.low[1]) * k / (seconds - 1)
                           : 0;
      double logQi = 0;
      const double sse = ShapeError(thinned, family, terminal, {first, second}, fitted, logQi);
      if (sse < bestSse) bestSse = sse, best = {first, second};
    }
  }
  return best;
}

}  // namespace wellrun
