#include "decline/ResidualRuns.h"

#include <cmath>

namespace wellrun {

double ResidualRunsScore(const std::vector<double>& residuals) {
  double positive = 0, negative = 0, runs = 0;
  int previous = 0;
  for (double residual : residuals) {
    const int sign = residual > 0 ? 1 : residual < 0 ? -1 : 0;
    if (sign == 0) continue;
    (sign > 0 ? positive : negative) += 1;
    if (sign != previous) runs += 1;
    previous = sign;
  }
  const double n = positive + negative;
  if (positive == 0 || negative == 0) return 0;
  const double expected = 2 * positive * negative / n + 1;
  const double variance =
      2 * positive * negative * (2 * positive * negative - n) / (n * n * (n - 1));
  return variance > 0 ? (runs - expected) / std::sqrt(variance) : 0;
}

}  // namespace wellrun
