#include "decline/Percentiles.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

namespace {

// The q-th quantile, between the two order statistics around (n - 1) q. The
// part of the values above `from` is partitioned further; every value below
// it is already smaller.
double Quantile(std::vector<double>& values, double q, std::size_t from) {
  const double position = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(position));
  const auto at = values.begin() + static_cast<std::ptrdiff_t>(below);
  std::nth_element(values.begin() + static_cast<std::ptrdiff_t>(from), at, values.end());
  const double low = *at;
  if (below + 1 >= values.size()) return low;
  const double high = *std::min_element(at + 1, values.end());
  return low + (high - low) * (position - static_cast<double>(below));
}

}  // namespace

Spread SpreadOf(std::vector<double>& values) {
  // From the low end up, so that each partition works on what lies above the last.
  const std::size_t n = values.size();
  Spread spread;
  spread.p90 = Quantile(values, 0.1, 0);
  spread.p50 = Quantile(values, 0.5, static_cast<std::size_t>(0.1 * static_cast<double>(n - 1)));
  spread.p10 = Quantile(values, 0.9, static_cast<std::size_t>(0.5 * static_cast<double>(n - 1)));
  return spread;
}

}  // namespace wellrun
