#include "decline/DeclineRange.h"

#include <algorithm>
#include <cmath>

#include "decline/BlockResampling.h"
#include "decline/CurveLeastSquares.h"
#include "decline/ShapeFamily.h"

namespace wellrun {

namespace {
// A robust fit's rows weighing less than this are its outliers.
constexpr double OutlierWeight = 0.5;
}  // namespace

Spread DeclineRange::RateAt(double time) const {
  if (curves.empty()) return {};
  std::vector<double> rates;
  rates.reserve(curves.size());
  for (const DeclineCurve& curve : curves) rates.push_back(curve.Rate(time));
  return SpreadOf(rates);
}

DeclineRange EstimateRange(const DeclineHistory& history, const ModelFit& fit,
                           const FitSettings& settings, const DeclineForecast& forecast,
                           const RangeSettings& range) {
  DeclineRange result;
  result.seed = range.seed;
  const std::size_t n = history.points.size();
  if (range.samples <= 0 || n == 0 || fit.residuals.size() != n) return result;

  // The residuals resampled are those of the rows the fit takes in full (a
  // robust fit's outliers stand for no error of the others). They are
  // smaller than the errors they stand for by the parameters spent on them,
  // and enlarged to make up.
  std::vector<double> residuals;
  for (std::size_t i = 0; i < n; ++i) {
    if (fit.weights.size() != n || fit.weights[i] >= OutlierWeight) {
      residuals.push_back(fit.residuals[i]);
    }
  }
  const double kept = static_cast<double>(residuals.size());
  const double spent = static_cast<double>(fit.parameters);
  const double enlarge = std::sqrt(kept / std::max(1.0, kept - spent));
  for (double& residual : residuals) residual *= enlarge;
  std::vector<double> fitted(n);
  for (std::size_t i = 0; i < n; ++i) fitted[i] = history.points[i].logRate - fit.residuals[i];

  result.blockLength = BlockLengthFor(residuals);
  SeededRandom random(range.seed);
  // Each resampled history is refitted from the fit itself, with the fit's
  // weights and its sensitivities to the shape.
  const ShapeFamily family = FamilyOf(fit.model, settings.bMax);
  const double terminal = fit.curve.terminal();
  FitPoints points = PointsOf(history);
  if (fit.weights.size() == n) points.weight = fit.weights;
  const std::vector<std::array<double, 2>> jacobian =
      ShapeJacobian(points, family, terminal, fit.shape.x);
  std::vector<double> drawn;
  std::vector<double> eurs, remainings;
  result.curves.reserve(static_cast<std::size_t>(range.samples));
  for (int s = 0; s < range.samples; ++s) {
    ResampleInBlocks(residuals, n, result.blockLength, random, drawn);
    for (std::size_t i = 0; i < n; ++i) points.y[i] = fitted[i] + drawn[i];
    const ShapeFit refit = RefitNear(points, family, terminal, fit.shape, jacobian);
    if (!refit.converged || !std::isfinite(refit.sse)) continue;
    const DeclineCurve curve = family.Curve(refit.x, std::exp(refit.logQi), terminal);
    const double remaining =
        RemainingVolume(curve, forecast.startTime, forecast.limitRate, forecast.horizonTime);
    result.curves.push_back(curve);
    remainings.push_back(remaining);
    eurs.push_back(forecast.cumulative + remaining);
  }
  result.samples = static_cast<int>(result.curves.size());
  if (result.samples == 0) return result;
  result.eur = SpreadOf(eurs);
  result.remaining = SpreadOf(remainings);
  return result;
}

void AddRateRanges(const DeclineRange& range, std::vector<ForecastPeriod>& periods) {
  if (range.samples == 0) return;
  for (ForecastPeriod& period : periods) period.rateRange = range.RateAt(period.endTime);
}

}  // namespace wellrun
