// One decline model fitted to a history by least squares on ln(rate), each
// reading compared with the curve's exact average over its period, with the
// bounds it hit and any failure to converge said plainly; or fitted robustly,
// rows far from the curve weighing less (see RobustWeights).
#pragma once

#include <string>
#include <vector>

#include "decline/CurveLeastSquares.h"
#include "decline/DeclineCurve.h"
#include "decline/DeclineHistory.h"
#include "decline/DeclineModel.h"
#include "decline/ShapeFamily.h"

namespace wellrun {

struct FitSettings {
  double bMax = 2;
  double terminal = 0;  // nominal decline per year of the terminal decline, 0 for none
  bool robust = false;  // a bounded-influence fit instead of least squares
};

struct ModelFit {
  DeclineModel model = DeclineModel::Exponential;
  DeclineCurve curve;
  ShapeFit shape;      // the fitted shape parameters, as the fit searched them
  double sse = 0;      // sum of squared ln(rate) residuals, weighted by `weights`
  int parameters = 0;  // the curve's free parameters, its scale included
  bool converged = true;
  std::vector<std::string> flags;  // bounds hit, in words: "at bound b = 2"
  std::vector<double> residuals;   // ln(reading) - ln(fitted reading), point by point
  std::vector<double> weights;     // each point's weight: 1, less in a robust fit
};

// Fits `model` (not Auto or AutoAll) to the history's points (at least one).
ModelFit FitModel(const DeclineHistory& history, DeclineModel model, const FitSettings& settings);

// The fit of a model to `points` (weights included), from `start`: the shape
// of the least error among the start and, for a curve whose terminal decline
// begins inside the history, the best of a grid over every admissible shape.
ShapeFit FitFromStart(const FitPoints& points, const ShapeFamily& family, double terminal,
                      const ShapePoint& start);

}  // namespace wellrun
