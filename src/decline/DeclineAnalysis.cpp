#include "decline/DeclineAnalysis.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "base/Failure.h"
#include "base/Rounding.h"
#include "decline/FitFlags.h"
#include "decline/ModelChoice.h"
#include "decline/ShapeIdentification.h"

namespace wellrun {

namespace {

// The default economic limit, as a share of the fitted initial rate.
constexpr double DefaultLimitShare = 0.01;
// A curve explaining less than this share of the history's variance in ln
// rate is flagged.
constexpr double PoorRSquared = 0.5;
// An initial rate this many times the history's largest is out of all
// proportion to it.
constexpr double AbsurdInitialRate = 10;
// A second shape parameter that fits about as well over this share of its
// range is not pinned down.
constexpr double LooseShare = 0.5;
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

DeclineAnalysis AnalyseDecline(const WellTable& rows, float recordCount,
                               const DeclineOptions& options) {
  CheckSettings(options);
  DeclineAnalysis analysis;
  analysis.options = options;
  const int lastRow = options.lastRow > 0 ? options.lastRow : ToWhole(recordCount);
  analysis.history =
      ReadDeclineHistory(rows, options.stream, options.firstRow, lastRow, options.readings);
  const DeclineHistory& history = analysis.history;
  const HistoryVerdict checked = CheckHistory(history, options.stream);
  if (checked.verdict != FitVerdict::Fitted) {
    analysis.verdict = checked.verdict;
    analysis.reason = checked.reason;
    return analysis;
  }
  const int count = static_cast<int>(history.points.size());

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
  std::vector<std::string>& flags = analysis.flags;
  flags.insert(flags.end(), fit.flags.begin(), fit.flags.end());

  // The error of the curve as printed, every row counted in full (a robust
  // fit's weights are its own business).
  double mean = 0;
  for (const HistoryPoint& point : history.points) mean += point.logRate;
  mean /= count;
  double total = 0, squares = 0;
  for (const HistoryPoint& point : history.points) {
    total += (point.logRate - mean) * (point.logRate - mean);
  }
  for (double residual : fit.residuals) squares += residual * residual;
  analysis.rmse = std::sqrt(squares / count);
  analysis.rSquared = total > 0 ? 1 - squares / total : 1;

  if (count <= fit.parameters) flags.push_back("as many parameters as rows: exact fit");
  for (std::string& flag : RunsFlags(fit, analysis.rmse)) flags.push_back(std::move(flag));
  for (std::string& flag : RowFlags(history, fit, options.robust)) flags.push_back(std::move(flag));
  if (analysis.rSquared < PoorRSquared) {
    flags.push_back(
        Words("the curve explains little of the history (R-squared %.2f)", analysis.rSquared));
  }
  const ModelFit& ranged = RangeModel(analysis.candidates, chosen);
  if (const std::optional<ShapeInterval> interval = SecondShapeInterval(history, ranged, settings);
      interval &&
      interval->high - interval->low >= LooseShare * (interval->rangeHigh - interval->rangeLow)) {
    const char* name = FamilyOf(ranged.model, options.bMax).secondName;
    char text[160];
    std::snprintf(text, sizeof text,
                  "%s is not pinned down by the history: any %s from %g to %g fits about as well "
                  "(95 %%)",
                  name, name, interval->low, interval->high);
    flags.push_back(text);
  }
  const double initialRate = InitialRate(history, fit);
  const double largestRate = LargestRate(history);
  const bool absurd = initialRate > AbsurdInitialRate * largestRate;
  if (absurd) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "initial rate %.6g a day, %.0f times the largest of the history: the %s curve "
                  "does not describe this well and its forecast is not one to use",
                  initialRate, initialRate / largestRate, DeclineModelName(fit.model));
    flags.push_back(text);
  }

  // The default limit is a share of the initial rate, unless that rate is
  // out of all proportion: then of the history's largest.
  const double limit = options.limitRate > 0
                           ? options.limitRate
                           : DefaultLimitShare * (absurd ? largestRate : initialRate);
  analysis.forecast = ForecastDecline(fit.curve, history, limit, options.years);
  analysis.range = EstimateRange(history, ranged, settings, analysis.forecast, options.range);
  AddRateRanges(analysis.range, analysis.forecast.years);
  if (analysis.forecast.startRate <= limit) {
    flags.push_back("the fitted rate is already below the economic limit");
  }
  return analysis;
}

void RequireFitted(const DeclineAnalysis& analysis) {
  if (analysis.verdict != FitVerdict::Fitted) {
    throw Failure{FailureCode::IllegalFunctionCall, analysis.reason};
  }
}

}  // namespace wellrun
