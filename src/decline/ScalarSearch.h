// Searches along one variable: a minimum over a range, found on a grid and
// refined by Brent's method (golden sections with parabolic steps), and a root
// of a function whose sign changes across a bracket (Brent's root finder).
#pragma once

#include <functional>

namespace wellrun {

struct ScalarMinimum {
  double x = 0;
  double value = 0;
  int edge = 0;  // -1 or +1 when the minimum lies on that end of the range, else 0
  bool converged = true;
};

// The minimum of f over [low, high]: the best of `gridPoints` evenly spaced
// points (at least 3), then Brent's search between its two neighbours until
// the step falls below `tolerance`.
ScalarMinimum MinimiseOverRange(const std::function<double(double)>& f, double low, double high,
                                int gridPoints, double tolerance);

// Brent's minimum search of f in [low, high], started from a point `start`
// inside it whose value is known.
ScalarMinimum MinimiseInBracket(const std::function<double(double)>& f, double low, double high,
                                double start, double startValue, double tolerance);

struct ScalarRoot {
  double x = 0;
  bool converged = true;
};

// A root of f between low and high, where f(low) and f(high) (given) differ
// in sign; to within `tolerance`.
ScalarRoot FindRoot(const std::function<double(double)>& f, double low, double high, double fLow,
                    double fHigh, double tolerance);

}  // namespace wellrun
