#include "decline/ShapeIdentification.h"

#include <algorithm>
#include <cmath>

#include "decline/CurveLeastSquares.h"
#include "decline/ShapeFamily.h"

namespace wellrun {

namespace {
constexpr int ProfileSteps = 8;
// An interval narrower than this share of the range by the curvature is
// taken from it.
constexpr double NarrowShare = 0.15;
// The 95th percentile of chi-squared with one degree of freedom.
constexpr double ChiSquare95 = 3.841;
}  // namespace

std::optional<ShapeInterval> SecondShapeInterval(const DeclineHistory& history, const ModelFit& fit,
                                                 const FitSettings& settings) {
  const ShapeFamily family = FamilyOf(fit.model, settings.bMax);
  if (family.count < 2 || !fit.converged) return std::nullopt;
  FitPoints points = PointsOf(history);
  if (fit.weights.size() == points.y.size()) points.weight = fit.weights;
  double count = 0;
  for (double weight : points.weight) count += weight;
  const double terminal = fit.curve.terminal();
  const double range = family.high[1] - family.low[1];
  // The curvature of the error at the fit tells the interval's width closely
  // for a parameter well pinned down: when it is far narrower than a loose
  // one, the profile is not needed.
  const std::vector<std::array<double, 2>> jacobian =
      ShapeJacobian(points, family, terminal, fit.shape.x);
  double a = 0, b = 0, c = 0;
  for (std::size_t i = 0; i < jacobian.size(); ++i) {
    const double w = points.weight[i];
    a += w * jacobian[i][0] * jacobian[i][0];
    b += w * jacobian[i][0] * jacobian[i][1];
    c += w * jacobian[i][1] * jacobian[i][1];
  }
  const double det = a * c - b * b;
  if (det > 0 && count > 3) {
    const double variance = fit.sse / (count - 3) * a / det;
    const double width = 2 * 1.96 * std::sqrt(variance);
    if (width < NarrowShare * range) {
      return ShapeInterval{fit.shape.x[1] - width / 2, fit.shape.x[1] + width / 2, family.low[1],
                           family.high[1]};
    }
  }
  // The error of the best fit with the parameter held at each grid value,
  // each fit started from its neighbour's towards the fitted value.
  const double step = range / ProfileSteps;
  std::vector<double> errors(ProfileSteps + 1);
  const int nearest = std::clamp(
      static_cast<int>(std::lround((fit.shape.x[1] - family.low[1]) / step)), 0, ProfileSteps);
  FitControl held;
  held.held[1] = true;
  for (const int direction : {1, -1}) {
    ShapePoint start = fit.shape.x;
    for (int k = nearest; k >= 0 && k <= ProfileSteps; k += direction) {
      start[1] = family.low[1] + step * k;
      const ShapeFit profile = FitShape(points, family, terminal, start, held);
      errors[static_cast<std::size_t>(k)] = profile.sse;
      start = profile.x;
    }
  }
  const double least = std::min(fit.sse, *std::min_element(errors.begin(), errors.end()));
  const double allowed = least * std::exp(ChiSquare95 / count);
  ShapeInterval interval{fit.shape.x[1], fit.shape.x[1], family.low[1], family.high[1]};
  for (int k = 0; k <= ProfileSteps; ++k) {
    if (!(errors[static_cast<std::size_t>(k)] <= allowed)) continue;
    interval.low = std::min(interval.low, family.low[1] + step * k);
    interval.high = std::max(interval.high, family.low[1] + step * k);
  }
  return interval;
}

}  // namespace wellrun
