#include "decline/DeclineFit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "decline/LogLinearFit.h"
#include "decline/ProfileFit.h"
#include "decline/TerminalFit.h"

namespace wellrun {

namespace {

// The gap between a period's average and the curve's middle rate is worked
// out from the fitted curve and the fit repeated, until the gaps settle.
constexpr int GapRounds = 4;
constexpr double GapsSettled = 1e-10;
// Gaps smaller than this everywhere (daily readings of all but the steepest
// declines) are left out: a bias of a thousandth of a percent in a rate lies
// far below the precision of any reading.
constexpr double NegligibleGap = 1e-5;
// A b this close to an end of [0, b-max] is on that bound.
constexpr double BoundBand = 1e-6;

std::string BoundFlag(const char* name, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "at bound %s = %g", name, value);
  return text;
}

// The curve of one fit, given the gaps of the previous round.
ArpsCurve FitOnce(const DeclineHistory& history, DeclineModel model, const FitSettings& settings,
                  const std::vector<double>& gaps, ModelFit& fit) {
  const std::vector<HistoryPoint>& points = history.points;
  if (model == DeclineModel::Exponential) {
    const LogLinearFit line = FitLogLinear(points, gaps);
    return ArpsCurve(std::exp(line.intercept), -line.slope, 0);
  }
  std::vector<double> t, y;
  t.reserve(points.size()), y.reserve(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    t.push_back(points[i].time);
    y.push_back(points[i].logRate - (gaps.empty() ? 0 : gaps[i]));
  }
  const bool harmonic = model == DeclineModel::Harmonic;
  const ProfileFit profile = FitProfile(t, y, harmonic ? 1 : 1 / settings.bMax, harmonic);
  fit.converged = profile.converged;
  fit.flags.clear();
  if (profile.exponentAtBound) fit.flags.push_back(BoundFlag("b", settings.bMax));
  if (profile.edge < 0) fit.flags.push_back(harmonic ? "no decline found" : BoundFlag("b", 0));
  if (profile.edge > 0) fit.flags.push_back("at bound: decline too steep to resolve");
  const double b = profile.edge < 0 && !harmonic ? 0 : 1 / profile.exponent;
  const double di = b == 0 ? profile.a * profile.exponent : profile.a / b;
  return ArpsCurve(std::exp(profile.logQi), di, profile.exponentAtBound ? settings.bMax : b);
}

}  // namespace

const char* DeclineModelName(DeclineModel model) {
  switch (model) {
    case DeclineModel::Exponential: return "exponential";
    case DeclineModel::Hyperbolic: return "hyperbolic";
    case DeclineModel::Harmonic: return "harmonic";
    case DeclineModel::Auto: return "auto";
  }
  return "";
}

ModelFit FitModel(const DeclineHistory& history, DeclineModel model, const FitSettings& settings) {
  const std::vector<HistoryPoint>& points = history.points;
  ModelFit fit;
  fit.model = model;
  fit.parameters = model == DeclineModel::Hyperbolic ? 3 : 2;
  std::vector<double> gaps;
  ArpsCurve curve = FitOnce(history, model, settings, gaps, fit);
  for (int round = 0; round < GapRounds; ++round) {
    std::vector<double> next(points.size());
    double largest = 0, change = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
      next[i] = curve.PeriodAverageGap(points[i].time, points[i].span);
      largest = std::max(largest, std::abs(next[i]));
      change = std::max(change, std::abs(next[i] - (gaps.empty() ? 0 : gaps[i])));
    }
    if (largest < NegligibleGap || change < GapsSettled) break;
    gaps = std::move(next);
    curve = FitOnce(history, model, settings, gaps, fit);
  }

  // The terminal decline: when it begins inside the history, the history is
  // fitted again with it.
  curve = ArpsCurve(curve.qi(), curve.di(), curve.b(), settings.terminal);
  double historyEnd = 0;
  for (const HistoryPoint& point : points) {
    historyEnd = std::max(historyEnd, point.time + point.span / 2);
  }
  if (model != DeclineModel::Exponential && curve.SwitchTime() < historyEnd) {
    const TerminalFit terminal = FitWithTerminal(points, curve, model == DeclineModel::Harmonic,
                                                 settings.bMax, settings.terminal);
    curve = ArpsCurve(terminal.qi, terminal.di, terminal.b, settings.terminal);
    fit.converged = terminal.converged;
    fit.flags.clear();
    if (model == DeclineModel::Hyperbolic && terminal.b >= settings.bMax - BoundBand) {
      fit.flags.push_back(BoundFlag("b", settings.bMax));
    }
    if (model == DeclineModel::Hyperbolic && terminal.b <= BoundBand) {
      fit.flags.push_back(BoundFlag("b", 0));
    }
    if (terminal.diAtEdge) fit.flags.push_back("at bound: Di at the end of its search range");
  }

  // The residuals of the final curve, its scale solved once more with them.
  fit.residuals.reserve(points.size());
  double mean = 0;
  for (const HistoryPoint& point : points) {
    fit.residuals.push_back(point.logRate - curve.LogShape(point.time) -
                            curve.PeriodAverageGap(point.time, point.span));
    mean += fit.residuals.back();
  }
  mean /= static_cast<double>(points.size());
  for (double& residual : fit.residuals) {
    residual -= mean;
    fit.sse += residual * residual;
  }
  curve = ArpsCurve(std::exp(mean), curve.di(), curve.b(), curve.terminal());
  fit.curve = curve;
  return fit;
}

}  // namespace wellrun
