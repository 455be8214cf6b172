/*
 * Fits a decline curve's shape to a history's period readings in ln(rate) by weighted least
 * squares. ShapeError evaluates a shape with the scale ln(qi) solved as a weighted mean;
 * ShapeJacobian differences it numerically and centres each column on the weighted mean; FitShape
 * runs damped Levenberg-Marquardt steps within the family's bounds; RefitNear starts from a known
 * fit, takes Gauss-Newton steps with that fit's Jacobian, then hands the result to FitShape. The
 * normal equations and Solve handle one or two shape parameters, with held ones left at zero step.
 */
#include "decline/CurveLeastSquares.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wellrun {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// The step of the numerical derivatives (in each searched parameter): about
// the square root of the precision of a fitted reading.
constexpr double DerivativeStep = 1e-7;
// A fit has settled when a step changes no parameter by more than this and
// the error by no more than this share of it.
constexpr double SettledStep = 1e-9;
constexpr double SettledError = 1e-13;
// Levenberg-Marquardt's damping: its start, its changes, and the damping at
// which no step lowers the error any more.
constexpr double FirstDamping = 1e-3;
// A lowered error cuts the damping to a third and a rejected step multiplies it by four, so a
// rejection raises it faster than a success lowers it.
constexpr double DampingDown = 1.0 / 3, DampingUp = 4;
constexpr double MostDamping = 1e16;
// A parameter this close to a bound is on it.
constexpr double OnBound = 1e-9;
// Refits near a known fit: steps before giving up on them, and halvings of a
// step that does not lower the error.
constexpr int RefitSteps = 12;
constexpr int RefitHalvings = 6;
constexpr double RefitSettled = 1e-10;
constexpr double RefitSettledShare = 1e-3;

using Matrix = std::array<std::array<double, 2>, 2>;

// Solves A d = v for the parameters not held (those held get 0).
ShapePoint Solve(const Matrix& a, const ShapePoint& v, int count, const std::array<bool, 2>& held) {
  ShapePoint d{};
  const bool first = !held[0], second = count > 1 && !held[1];
  if (first && second) {
    const double det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    // A zero or negative determinant falls back on solving each parameter on its own from the
    // diagonal; a parameter whose diagonal is not positive gets a zero step.
    if (det > 0) {
      d[0] = (a[1][1] * v[0] - a[0][1] * v[1]) / det;
      d[1] = (a[0][0] * v[1] - a[1][0] * v[0]) / det;
      return d;
    }
  }
  if (first && a[0][0] > 0) d[0] = v[0] / a[0][0];
  if (second && a[1][1] > 0) d[1] = v[1] / a[1][1];
  return d;
}

// The weighted normal equations of the centred Jacobian against the residuals.
void NormalEquations(const FitPoints& points, const std::vector<std::array<double, 2>>& jacobian,
                     const std::vector<double>& residuals, int count, Matrix& a, ShapePoint& v) {
  a = {};
  v = {};
  for (std::size_t i = 0; i < residuals.size(); ++i) {
    const double w = points.weight[i];
    for (int j = 0; j < count; ++j) {
      v[j] += w * jacobian[i][j] * residuals[i];
      for (int k = 0; k < count; ++k) a[j][k] += w * jacobian[i][j] * jacobian[i][k];
    }
  }
}

// The residuals ln(reading) - ln(fitted reading).
void Residuals(const FitPoints& points, const std::vector<double>& fitted, double logQi,
               std::vector<double>& residuals) {
  residuals.resize(fitted.size());
  for (std::size_t i = 0; i < fitted.size(); ++i) {
    // The scale logQi is taken out here, so these residuals average to zero under the weights.
    residuals[i] = points.y[i] - fitted[i] - logQi;
  }
}

std::array<int, 2> Bounds(const ShapeFamily& family, const ShapePoint& x) {
  std::array<int, 2> bound{};
  for (int j = 0; j < family.count; ++j) {
    // A parameter within OnBound of both bounds is marked as on the high one, since the second
    // test is applied last.
    if (x[j] <= family.low[j] + OnBound) bound[j] = -1;
    if (x[j] >= family.high[j] - OnBound) bound[j] = 1;
  }
  return bound;
}

}  // namespace

FitPoints PointsOf(const DeclineHistory& history) {
  FitPoints points;
  const std::size_t n = history.points.size();
  points.from.reserve(n), points.to.reserve(n), points.y.reserve(n);
  for (const HistoryPoint& point : history.points) {
    points.from.push_back(point.time - point.span / 2);
    points.to.push_back(point.time + point.span / 2);
    // The span's log is kept so the curve's period averages need no logarithm per reading.
    points.logSpan.push_back(std::log(points.to.back() - points.from.back()));
    points.y.push_back(point.logRate);
    points.end = std::max(points.end, points.to.back());
  }
  // Every reading starts with weight 1; the weight vector is filled only here, unlike the other
  // vectors which are reserved first.
  points.weight.assign(n, 1);
  return points;
}

double ShapeError(const FitPoints& points, const ShapeFamily& family, double terminal,
                  const ShapePoint& x, std::vector<double>& fitted, double& logQi) {
  // The curve is built with qi = 1, so `fitted` holds only the shape's ln(period average) and the
  // scale is added afterwards as logQi.
  const DeclineCurve curve = family.Curve(x, 1, terminal);
  const std::size_t n = points.y.size();
  fitted.resize(n);
  curve.LogPeriodAverages(points.from.data(), points.to.data(), points.logSpan.data(), n,
                          fitted.data());
  double weights = 0, sum = 0;
  for (std::size_t i = 0; i < n; ++i) {
    weights += points.weight[i];
    sum += points.weight[i] * (points.y[i] - fitted[i]);
  }
  // The weighted mean of y - fitted is the exact least-squares ln(qi) for this shape; zero total
  // weight or an unevaluable curve makes it non-finite and the shape is refused with infinity.
  logQi = sum / weights;
  if (!std::isfinite(logQi)) return Infinity;
  double sse = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const double r = points.y[i] - fitted[i] - logQi;
    sse += points.weight[i] * r * r;
  }
  return std::isfinite(sse) ? sse : Infinity;
}

std::vector<std::array<double, 2>> ShapeJacobian(const FitPoints& points, const ShapeFamily& family,
                                                 double terminal, const ShapePoint& x,
                                                 const std::array<bool, 2>& held) {
  const std::size_t n = points.y.size();
  std::vector<std::array<double, 2>> jacobian(n, std::array<double, 2>{});
  std::vector<double> base, moved;
  double logQi = 0;
  ShapeError(points, family, terminal, x, base, logQi);
  double weights = 0;
  for (double w : points.weight) weights += w;
  for (int j = 0; j < family.count; ++j) {
    if (held[j]) continue;
    ShapePoint step = x;
    // The step goes downward when an upward step would leave the upper bound, so the derivative is
    // always taken from points inside the bounds.
    const double h = x[j] + DerivativeStep > family.high[j] ? -DerivativeStep : DerivativeStep;
    step[j] += h;
    ShapeError(points, family, terminal, step, moved, logQi);
    double mean = 0;
    for (std::size_t i = 0; i < n; ++i) {
      jacobian[i][j] = (moved[i] - base[i]) / h;
      // A non-finite difference counts as no sensitivity, so one bad reading cannot spoil the
      // normal equations.
      if (!std::isfinite(jacobian[i][j])) jacobian[i][j] = 0;
      mean += points.weight[i] * jacobian[i][j];
    }
    mean /= weights;
    // The scale absorbs any uniform shift of the fitted values, so only the departure from the
    // weighted mean matters to the shape.
    for (std::size_t i = 0; i < n; ++i) jacobian[i][j] -= mean;
  }
  return jacobian;
}

ShapeFit FitShape(const FitPoints& points, const ShapeFamily& family, double terminal,
                  const ShapePoint& start, const FitControl& control) {
  ShapeFit fit;
  fit.x = family.Clamped(start);
  std::vector<double> fitted, trial, residuals;
  fit.sse = ShapeError(points, family, terminal, fit.x, fitted, fit.logQi);
  if (!std::isfinite(fit.sse)) {
    fit.converged = false;
    return fit;
  }
  double damping = FirstDamping;
  fit.converged = false;
  for (int iteration = 0; iteration < control.maxIterations; ++iteration) {
    const std::vector<std::array<double, 2>> jacobian =
        ShapeJacobian(points, family, terminal, fit.x, control.held);
    // Residuals come from `fitted`, which always holds the current fit.x, because each accepted
    // step swaps in the trial values.
    Residuals(points, fitted, fit.logQi, residuals);
    Matrix a;
    ShapePoint v;
    NormalEquations(points, jacobian, residuals, family.count, a, v);
    bool improved = false, settled = false;
    while (damping < MostDamping) {
      Matrix damped = a;
      // Scaling the diagonal rather than adding to it makes the damping independent of each
      // parameter's units.
      for (int j = 0; j < family.count; ++j) damped[j][j] *= 1 + damping;
      // A parameter on a bound that the step would push beyond it is held there.
      std::array<bool, 2> held = control.held;
      // A first solve shows which way each parameter wants to move; a parameter sitting on a bound
      // and pointed outward is then held and the step is solved again without it.
      ShapePoint d = Solve(damped, v, family.count, held);
      for (int j = 0; j < family.count; ++j) {
        if ((fit.x[j] <= family.low[j] && d[j] < 0) || (fit.x[j] >= family.high[j] && d[j] > 0)) {
          held[j] = true;
        }
      }
      d = Solve(damped, v, family.count, held);
      ShapePoint next = fit.x;
      double largest = 0;
      for (int j = 0; j < family.count; ++j) next[j] += d[j];
      next = family.Clamped(next);
      for (int j = 0; j < family.count; ++j)
        largest = std::max(largest, std::abs(next[j] - fit.x[j]));
      // A clamped step that moves no parameter by as much as SettledStep ends the fit as settled
      // without evaluating the error.
      if (largest < SettledStep) {
        settled = true;
        break;
      }
      double logQi = 0;
      const double sse = ShapeError(points, family, terminal, next, trial, logQi);
      if (sse <= fit.sse) {
        // Settled means either a tiny relative fall of the error with a small step, or a fall
        // below the caller's settledError; with settledError 0 only the first applies.
        settled = (fit.sse - sse <= SettledError * fit.sse && largest < 1e3 * SettledStep) ||
                  fit.sse - sse < control.settledError;
        fit.x = next, fit.sse = sse, fit.logQi = logQi;
        fitted.swap(trial);
        // The damping never drops below 1e-12, so the diagonal is always scaled by a little more
        // than 1.
        damping = std::max(damping * DampingDown, 1e-12);
        improved = true;
        break;
      }
      damping *= DampingUp;
    }
    // Running out of damping without a lower error is also reported as converged, since no step
    // can improve the fit from here.
    if (settled || !improved) {
      fit.converged = true;
      break;
    }
  }
  fit.bound = Bounds(family, fit.x);
  return fit;
}

ShapeFit RefitNear(const FitPoints& points, const ShapeFamily& family, double terminal,
                   const ShapeFit& known, const std::vector<std::array<double, 2>>& jacobian) {
  ShapeFit fit = known;
  std::vector<double> fitted, trial, residuals;
  fit.sse = ShapeError(points, family, terminal, fit.x, fitted, fit.logQi);
  Residuals(points, fitted, fit.logQi, residuals);
  Matrix a;
  ShapePoint v;
  NormalEquations(points, jacobian, residuals, family.count, a, v);
  // A slight ridge on the diagonal keeps the fixed matrix solvable as a pair when the known
  // Jacobian's columns are nearly dependent.
  for (int j = 0; j < family.count; ++j) a[j][j] *= 1 + 1e-10;
  // The stopping fall is a thousandth of the known error per row; for a known sse of 2 over 100
  // rows it is 2e-5.
  const double settled =
      RefitSettledShare * known.sse / static_cast<double>(std::max<std::size_t>(1, fitted.size()));
  for (int step = 0; step < RefitSteps; ++step) {
    // No parameter is held here; a step that leaves the bounds is only clamped.
    ShapePoint d = Solve(a, v, family.count, {});
    // The fall of the error the step promises: d'A d = d'v.
    if (d[0] * v[0] + d[1] * v[1] < settled ||
        std::max(std::abs(d[0]), std::abs(d[1])) < RefitSettled) {
      fit.bound = Bounds(family, fit.x);
      return fit;
    }
    bool lowered = false;
    for (int halving = 0; halving <= RefitHalvings && !lowered; ++halving) {
      ShapePoint next = fit.x;
      for (int j = 0; j < family.count; ++j) next[j] += d[j];
      next = family.Clamped(next);
      double logQi = 0;
      const double sse = ShapeError(points, family, terminal, next, trial, logQi);
      if (sse <= fit.sse) {
        fit.x = next, fit.sse = sse, fit.logQi = logQi;
        fitted.swap(trial);
        lowered = true;
      } else {
        // Halving the step up to RefitHalvings times keeps its direction; if none of them lowers
        // the error the Gauss-Newton steps stop.
        for (double& part : d) part /= 2;
      }
    }
    if (!lowered) break;
    Residuals(points, fitted, fit.logQi, residuals);
    Matrix same;
    // Only v is renewed from the new residuals; the matrix built from the known Jacobian is
    // discarded, so every step uses the first one.
    NormalEquations(points, jacobian, residuals, family.count, same, v);
  }
  // Whatever the steps reached is finished by FitShape, which accepts a fall below `settled` as
  // settled, so a near-settled refit ends after few iterations.
  FitControl control;
  control.settledError = settled;
  return FitShape(points, family, terminal, fit.x, control);
}

}  // namespace wellrun
