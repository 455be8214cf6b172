#include "decline/DeclineRange.h"

#include <algorithm>
#include <cmath>

#include "decline/BlockResampling.h"

namespace wellrun {

Spread DeclineRange::RateAt(double time) const {
  if (curves.empty()) return {};
  std::vector<double> rates;
  rates.reserve(curves.size());
  for (const ArpsCurve& curve : curves) rates.push_back(curve.Rate(time));
  return SpreadOf(rates);
}

DeclineRange EstimateRange(const DeclineHistory& history, const ModelFit& fit,
                           const FitSettings& settings, const DeclineForecast& forecast,
                           const RangeSettings& range) {
  DeclineRange result;
  result.seed = range.seed;
  const std::size_t n = history.points.size();
  if (range.samples <= 0 || n == 0 || fit.residuals.size() != n) return result;

  // The residuals of a fit are smaller than the errors they stand for by the
  // parameters spent on them (the scale counted too): enlarged to make up.
  const double spent = static_cast<double>(fit.parameters + 1);
  const double enlarge =
      std::sqrt(static_cast<double>(n) / std::max(1.0, static_cast<double>(n) - spent));
  std::vector<double> residuals(fit.residuals);
  for (double& residual : residuals) residual *= enlarge;
  std::vector<double> fitted(n);
  for (std::size_t i = 0; i < n; ++i) fitted[i] = history.points[i].logRate - fit.residuals[i];

  result.blockLength = BlockLengthFor(n);
  SeededRandom random(range.seed);
  DeclineHistory sample = history;
  std::vector<double> drawn;
  std::vector<double> eurs, remainings;
  result.curves.reserve(static_cast<std::size_t>(range.samples));
  for (int s = 0; s < range.samples; ++s) {
    ResampleInBlocks(residuals, result.blockLength, random, drawn);
    for (std::size_t i = 0; i < n; ++i) sample.points[i].logRate = fitted[i] + drawn[i];
    const ModelFit refit = FitModel(sample, fit.model, settings);
    if (!refit.converged) continue;
    const double remaining =
        RemainingVolume(refit.curve, forecast.startTime, forecast.limitRate, forecast.horizonTime);
    result.curves.push_back(refit.curve);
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
