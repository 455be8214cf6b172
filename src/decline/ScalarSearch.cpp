#include "decline/ScalarSearch.h"

#include <cmath>
#include <utility>
#include <vector>

namespace wellrun {

namespace {
constexpr int MaxIterations = 100;
constexpr double GoldenSection = 0.3819660112501051;
}  // namespace

ScalarMinimum MinimiseInBracket(const std::function<double(double)>& f, double low, double high,
                                double start, double startValue, double tolerance) {
  double a = low, b = high;
  double x = start, w = start, v = start;
  double fx = startValue, fw = startValue, fv = startValue;
  double d = 0, e = 0;
  for (int iteration = 0; iteration < MaxIterations; ++iteration) {
    const double middle = (a + b) / 2;
    const double tol1 = tolerance + 1e-12 * std::abs(x);
    const double tol2 = 2 * tol1;
    if (std::abs(x - middle) <= tol2 - (b - a) / 2) return {x, fx, 0, true};
    bool golden = true;
    if (std::abs(e) > tol1) {
      // A parabola through x, w and v.
      double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::abs(q);
      const double previous = e;
      e = d;
      if (std::abs(p) < std::abs(q * previous / 2) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = middle > x ? tol1 : -tol1;
        golden = false;
      }
    }
    if (golden) {
      e = x >= middle ? a - x : b - x;
      d = GoldenSection * e;
    }
    const double u = std::abs(d) >= tol1 ? x + d : x + (d > 0 ? tol1 : -tol1);
    const double fu = f(u);
    if (fu <= fx) {
      (u >= x ? a : b) = x;
      v = w, fv = fw;
      w = x, fw = fx;
      x = u, fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w, fv = fw;
        w = u, fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u, fv = fu;
      }
    }
  }
  return {x, fx, 0, false};
}

ScalarMinimum MinimiseOverRange(const std::function<double(double)>& f, double low, double high,
                                int gridPoints, double tolerance) {
  const double step = (high - low) / (gridPoints - 1);
  int best = 0;
  double bestValue = 0;
  for (int point = 0; point < gridPoints; ++point) {
    const double value = f(low + step * point);
    if (point == 0 || value < bestValue) best = point, bestValue = value;
  }
  const double x = low + step * best;
  if (best == 0 || best == gridPoints - 1) {
    // On an end of the range: search the last interval, and say so when the
    // minimum stays on the end.
    const double inner = best == 0 ? low + step : high - step;
    ScalarMinimum end =
        MinimiseInBracket(f, std::min(x, inner), std::max(x, inner), x, bestValue, tolerance);
    if (std::abs(end.x - x) <= 2 * tolerance + 1e-12 * std::abs(x)) {
      end.x = x, end.value = bestValue, end.edge = best == 0 ? -1 : 1;
    }
    return end;
  }
  return MinimiseInBracket(f, x - step, x + step, x, bestValue, tolerance);
}

ScalarRoot FindRoot(const std::function<double(double)>& f, double low, double high, double fLow,
                    double fHigh, double tolerance) {
  double a = low, b = high, fa = fLow, fb = fHigh;
  double c = a, fc = fa, d = b - a, e = d;
  for (int iteration = 0; iteration < MaxIterations; ++iteration) {
    if ((fb > 0) == (fc > 0)) {
      c = a, fc = fa;
      d = e = b - a;
    }
    if (std::abs(fc) < std::abs(fb)) {
      a = b, b = c, c = a;
      fa = fb, fb = fc, fc = fa;
    }
    const double tol1 = tolerance + 2e-16 * std::abs(b);
    const double middle = (c - b) / 2;
    if (std::abs(middle) <= tol1 || fb == 0) return {b, true};
    if (std::abs(e) >= tol1 && std::abs(fa) > std::abs(fb)) {
      // Secant or inverse quadratic interpolation.
      const double s = fb / fa;
      double p, q;
      if (a == c) {
        p = 2 * middle * s;
        q = 1 - s;
      } else {
        const double qa = fa / fc, r = fb / fc;
        p = s * (2 * middle * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::abs(p);
      if (2 * p < std::min(3 * middle * q - std::abs(tol1 * q), std::abs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = middle, e = d;
      }
    } else {
      d = middle, e = d;
    }
    a = b, fa = fb;
    b += std::abs(d) > tol1 ? d : (middle > 0 ? tol1 : -tol1);
    fb = f(b);
  }
  return {b, false};
}

}  // namespace wellrun
