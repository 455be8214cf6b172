#include "decline/DeclineAnalysis.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "base/Failure.h"
#include "base/Rounding.h"
#include "decline/LogLinearFit.h"
#include "decline/ModelChoice.h"
#include "decline/ResidualRuns.h"

namespace wellrun {

namespace {

constexpr int LeastGoodRows = 3;
// A fall of ln(rate) over time smaller than this many standard errors is no
// evidence of a decline.
constexpr double DeclineEvidence = 2;
// The default economic limit, as a share of the fitted initial rate.
constexpr double DefaultLimitShare = 0.01;
// Residual runs this far below their expected number (in standard deviations)
// show a curve that misses the history systematically; residuals this small
// (in ln) are rounding and are not looked at.
constexpr double RunsAlarm = -3;
constexpr double RoundingResidual = 1e-4;
constexpr int LeastRowsForRuns = 10;
constexpr int MostSamples = 100000;

std::string Words(const char* format, double value) {
  char text[160];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

void CheckSettings(const DeclineOptions& options) {
  auto refuse = [](const char* detail) { throw Failure{FailureCode::IllegalFunctionCall, detail}; };
  if (!(options.bMax > 0 && options.bMax <= 10)) refuse("b-max must lie above 0 and at most 10");
  if (!(options.terminalEffective >= 0 && options.terminalEffective < 1)) {
    refuse("the terminal decline must lie from 0 up to (not including) 100 % a year");
  }
  if (!(options.limitRate >= 0) || std::isinf(options.limitRate)) {
    refuse("the economic limit must be a rate of 0 or more");
  }
  if (!(options.years > 0 && options.years <= 1000)) {
    refuse("the horizon must lie above 0 and at most 1000 years");
  }
  if (options.range.samples < 0 || options.range.samples > MostSamples) {
    refuse("the samples of the range must number from 0 to 100000");
  }
}

// The fit whose range is given: the chosen one, or when an Arps model was
// chosen among others the hyperbolic one, which holds them all (b from 0 to
// b-max). A choice between the exponential or harmonic forms and the
// hyperbolic is seldom clear from a noisy history, and a range drawn from the
// fixed b of the form chosen would leave that doubt out.
const ModelFit& RangeModel(const std::vector<ModelFit>& candidates, std::size_t chosen) {
  const DeclineModel model = candidates[chosen].model;
  if (model != DeclineModel::Exponential && model != DeclineModel::Harmonic) {
    return candidates[chosen];
  }
  for (const ModelFit& candidate : candidates) {
    if (candidate.model == DeclineModel::Hyperbolic && candidate.converged) return candidate;
  }
  return candidates[chosen];
}

}  // namespace

const char* StreamName(Stream stream) {
  switch (stream) {
    case Stream::Gas: return "gas";
    case Stream::Oil: return "oil";
    case Stream::Water: return "water";
  }
  return "";
}

DeclineAnalysis AnalyseDecline(const WellTable& rows, float recordCount,
                               const DeclineOptions& options) {
  CheckSettings(options);
  DeclineAnalysis analysis;
  analysis.options = options;
  const int lastRow = options.lastRow > 0 ? options.lastRow : ToWhole(recordCount);
  analysis.history =
      ReadDeclineHistory(rows, options.stream, options.firstRow, lastRow, options.readings);
  const DeclineHistory& history = analysis.history;
  const int count = static_cast<int>(history.points.size());
  if (count < LeastGoodRows) {
    analysis.verdict = FitVerdict::TooFewRows;
    analysis.reason = std::to_string(count) + " good rows of " + StreamName(options.stream) +
                      "; a decline fit needs at least 3";
    return analysis;
  }
  const LogLinearFit trend = FitLogLinear(history.points);
  if (!(trend.slope + DeclineEvidence * trend.slopeError < 0)) {
    analysis.verdict = FitVerdict::NotDeclining;
    analysis.reason = std::string("the ") + StreamName(options.stream) +
                      " rates are not declining" +
                      Words(" (trend %+.1f %% a year)", 100 * std::expm1(trend.slope));
    return analysis;
  }

  const FitSettings settings{options.bMax, NominalDecline(options.terminalEffective),
                             options.robust};
  std::size_t chosen = 0;
  if (options.model == DeclineModel::Auto || options.model == DeclineModel::AutoAll) {
    std::vector<DeclineModel> models = {DeclineModel::Exponential, DeclineModel::Harmonic,
                                        DeclineModel::Hyperbolic};
    if (options.model == DeclineModel::AutoAll) {
      models.push_back(DeclineModel::Stretched);
      models.push_back(DeclineModel::Duong);
    }
    for (DeclineModel model : models) {
      analysis.candidates.push_back(FitModel(history, model, settings));
    }
    const std::optional<std::size_t> best = ChooseModel(analysis.candidates, count);
    if (best) {
      chosen = *best;
    } else {
      analysis.flags.push_back("too few rows to compare models: exponential used");
    }
    analysis.fit = analysis.candidates[chosen];
  } else {
    analysis.fit = FitModel(history, options.model, settings);
    analysis.candidates.push_back(analysis.fit);
  }
  const ModelFit& fit = analysis.fit;
  if (!fit.converged) {
    analysis.verdict = FitVerdict::NoConvergence;
    analysis.reason = std::string("the ") + DeclineModelName(fit.model) + " fit did not converge";
    return analysis;
  }
  analysis.flags.insert(analysis.flags.end(), fit.flags.begin(), fit.flags.end());

  double mean = 0;
  for (const HistoryPoint& point : history.points) mean += point.logRate;
  mean /= count;
  double total = 0;
  for (const HistoryPoint& point : history.points) {
    total += (point.logRate - mean) * (point.logRate - mean);
  }
  // The error of the curve as printed, every row counted in full (a robust
  // fit's weights are its own business).
  double squares = 0;
  for (double residual : fit.residuals) squares += residual * residual;
  analysis.rmse = std::sqrt(squares / count);
  analysis.rSquared = total > 0 ? 1 - squares / total : 1;
  if (count <= fit.parameters) analysis.flags.push_back("as many parameters as rows: exact fit");
  if (count >= LeastRowsForRuns && analysis.rmse > RoundingResidual) {
    const double runs = ResidualRunsScore(fit.residuals);
    if (runs < RunsAlarm) {
      analysis.flags.push_back(
          Words("the curve misses the history systematically (residual runs z = %.1f)", runs));
    }
  }

  const double limit =
      options.limitRate > 0 ? options.limitRate : DefaultLimitShare * fit.curve.qi();
  analysis.forecast = ForecastDecline(fit.curve, history, limit, options.years);
  analysis.range = EstimateRange(history, RangeModel(analysis.candidates, chosen), settings,
                                 analysis.forecast, options.range);
  AddRateRanges(analysis.range, analysis.forecast.years);
  if (analysis.forecast.startRate <= limit) {
    analysis.flags.push_back("the fitted rate is already below the economic limit");
  }
  return analysis;
}

void RequireFitted(const DeclineAnalysis& analysis) {
  if (analysis.verdict != FitVerdict::Fitted) {
    throw Failure{FailureCode::IllegalFunctionCall, analysis.reason};
  }
}

}  // namespace wellrun
