// Least squares of each reading's ln(rate) against ln of the curve's exact
// average over the reading's period. ln(qi) is solved exactly for each shape
// (a weighted mean), and the shape's one or two parameters are found by
// Levenberg and Marquardt's method within their bounds.
#pragma once

#include <array>
#include <vector>

#include "decline/DeclineHistory.h"
#include "decline/ShapeFamily.h"

namespace wellrun {

// A history in the form the fit works on.
struct FitPoints {
  std::vector<double> from, to;  // each reading's period, years after the origin
  std::vector<double> logSpan;   // ln(to - from)
  std::vector<double> y;         // ln of its daily rate
  std::vector<double> weight;    // 1, unless a robust fit lowers it
  double end = 0;                // the end of the latest period
};

FitPoints PointsOf(const DeclineHistory& history);

struct ShapeFit {
  ShapePoint x{};
  double logQi = 0;
  double sse = 0;  // weighted
  bool converged = true;
  std::array<int, 2> bound{};  // -1 or +1 where x[j] ends on its low or high bound
};

// The weighted squared error of a shape, with `fitted` set to each point's
// ln(fitted reading) and `logQi` to the scale's least-squares value; infinity
// for a shape whose curve cannot be evaluated there.
double ShapeError(const FitPoints& points, const ShapeFamily& family, double terminal,
                  const ShapePoint& x, std::vector<double>& fitted, double& logQi);

struct FitControl {
  int maxIterations = 200;
  std::array<bool, 2> held{};  // parameters kept at their start
  // A step that lowers the error by no more than this has settled the fit
  // (besides the steps too small to matter); 0: only those.
  double settledError = 0;
};

// The least-squares shape from `start` (clamped into the bounds).
ShapeFit FitShape(const FitPoints& points, const ShapeFamily& family, double terminal,
                  const ShapePoint& start, const FitControl& control = {});

// A refit close to a known one, by Gauss-Newton steps that keep the known
// fit's sensitivities (`jacobian`, see ShapeJacobian) and halve a step that
// does not lower the error; falls back on FitShape when they do not settle.
// It stops once a step would lower the error by less than a thousandth of
// the known fit's variance a row: far less than the noise can tell, and so
// far less than the range it serves can show.
ShapeFit RefitNear(const FitPoints& points, const ShapeFamily& family, double terminal,
                   const ShapeFit& known, const std::vector<std::array<double, 2>>& jacobian);

// d ln(fitted reading) / d x at a shape, for each point, centred on the
// weighted mean (the part the scale does not take up); 0 for the parameters
// held.
std::vector<std::array<double, 2>> ShapeJacobian(const FitPoints& points, const ShapeFamily& family,
                                                 double terminal, const ShapePoint& x,
                                                 const std::array<bool, 2>& held = {});

}  // namespace wellrun
