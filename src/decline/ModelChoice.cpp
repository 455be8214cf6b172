#include "decline/ModelChoice.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

namespace {
// Mean squared ln errors below this are rounding, not misfit: fits this close
// to exact tie, and the model with fewer parameters wins.
constexpr double ExactFitError = 1e-12;
}  // namespace

std::optional<double> CorrectedAic(double sse, int points, int parameters) {
  const int k = parameters + 1;
  if (points - k - 1 <= 0) return std::nullopt;
  const double n = points;
  const double meanSquare = std::max(sse / n, ExactFitError);
  return n * std::log(meanSquare) + 2.0 * k + 2.0 * k * (k + 1) / (n - k - 1);
}

std::optional<std::size_t> ChooseModel(const std::vector<ModelFit>& fits, int points) {
  std::optional<std::size_t> best;
  double bestCriterion = 0;
  for (std::size_t i = 0; i < fits.size(); ++i) {
    const std::optional<double> criterion = CorrectedAic(fits[i].sse, points, fits[i].parameters);
    if (!criterion || !fits[i].converged) continue;
    if (!best || *criterion < bestCriterion) best = i, bestCriterion = *criterion;
  }
  return best;
}

}  // namespace wellrun
