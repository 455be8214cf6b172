/*
 * Fits one decline model to a history. FitModel runs FitFromStart from every start that
 * ShapeStarts gives and keeps the one with the least weighted error. It may then refit that one
 * robustly, builds the curve, and works the residuals and sse out again from the kept shape.
 * FitFromStart also fits from a grid start when a terminal decline would begin before the history
 * ends. BoundFlags turns the kept fit's bound markers into words.
 */
#include "decline/DeclineFit.h"

#include <cmath>
#include <cstdio>

#include "decline/RobustWeights.h"
#include "decline/ShapeStart.h"

namespace wellrun {

namespace {

// %g keeps the text short, so a name "b" and the value 2 give "at bound b = 2"; snprintf cuts
// anything past 63 characters.
std::string BoundFlag(const char* name, double value) {
  char text[64];
  std::snprintf(text, sizeof text, "at bound %s = %g", name, value);
  return text;
}

// The bounds a fit ended on, in words.
std::vector<std::string> BoundFlags(const ShapeFamily& family, const ShapeFit& fit) {
  std::vector<std::string> flags;
  // bound[i] is positive at the high bound and negative at the low one; the second parameter is
  // checked only when the family has one.
  if (family.count > 1 && fit.bound[1] > 0) {
    flags.push_back(BoundFlag(family.secondName, family.high[1]));
  }
  if (family.count > 1 && fit.bound[1] < 0) {
    flags.push_back(BoundFlag(family.secondName, family.low[1]));
  }
  // The first parameter is a decline for the Arps forms and Duong's a (high:
  // steep), a time for the stretched form (low: steep).
  const int steep = family.model == DeclineModel::Stretched ? -1 : 1;
  if (fit.bound[0] == steep) flags.push_back("at bound: decline too steep to resolve");
  if (fit.bound[0] == -steep) flags.push_back("no decline found");
  return flags;
}

}  // namespace

ShapeFit FitFromStart(const FitPoints& points, const ShapeFamily& family, double terminal,
                      const ShapePoint& start) {
  ShapeFit best = FitShape(points, family, terminal, start);
  if (terminal > 0 && family.model != DeclineModel::Exponential) {
    // SwitchTime depends on the shape and the terminal decline, not the scale, so a scale of 1
    // serves.
    const bool inside = [&](const ShapePoint& x) {
      return family.Curve(x, 1, terminal).SwitchTime() < points.end;
    }(best.x);
    if (inside || family.Curve(start, 1, terminal).SwitchTime() < points.end) {
      const ShapeFit grid =
          FitShape(points, family, terminal, TerminalGridStart(points, family, terminal));
      // The grid fit replaces the other when its error is lower, or when the other did not
      // converge, even if the grid fit did not converge either.
      if (grid.sse < best.sse || !best.converged) best = grid;
    }
  }
  return best;
}

ModelFit FitModel(const DeclineHistory& history, DeclineModel model, const FitSettings& settings) {
  ModelFit fit;
  fit.model = model;
  const ShapeFamily family = FamilyOf(model, settings.bMax);
  fit.parameters = family.count + 1;
  // An exponential curve has no terminal decline.
  const double terminal = model == DeclineModel::Exponential ? 0 : settings.terminal;
  FitPoints points = PointsOf(history);

  ShapeFit best;
  bool first = true;
  for (const ShapePoint& start : ShapeStarts(history, family)) {
    const ShapeFit shape = FitFromStart(points, family, terminal, start);
    // The first start is always taken, so best is set even when its sse is NaN; a strict < keeps
    // the earlier start on a tie.
    if (first || shape.sse < best.sse) best = shape;
    first = false;
  }
  if (settings.robust) best = FitRobustly(points, family, terminal, best);

  fit.shape = best;
  fit.converged = best.converged && std::isfinite(best.sse);
  fit.flags = BoundFlags(family, best);
  fit.curve = family.Curve(best.x, std::exp(best.logQi), terminal);
  std::vector<double> fitted;
  double logQi = 0;
  // The local logQi is only an output slot; residuals subtract best.logQi, the scale the curve was
  // built with.
  ShapeError(points, family, terminal, best.x, fitted, logQi);
  fit.residuals.resize(fitted.size());
  fit.sse = 0;
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    fit.residuals[i] = points.y[i] - fitted[i] - best.logQi;
    fit.sse += points.weight[i] * fit.residuals[i] * fit.residuals[i];
  }
  // The weights are moved out because points is not used after this.
  fit.weights = std::move(points.weight);
  return fit;
}

}  // namespace wellrun
