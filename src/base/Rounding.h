// Turning a single-precision value into a whole number (a row, a column, a
// count): to the nearest, halves to the even neighbour.
#pragma once

#include <cmath>

namespace wellrun {

inline int ToWhole(float value) {
  // nearbyint rounds halves to even in the default rounding mode.
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (rounded > 2147483647.0 || rounded < -2147483648.0 || std::isnan(rounded)) {
    return rounded < 0 ? -2147483647 - 1 : 2147483647;
  }
  return static_cast<int>(rounded);
}

}  // namespace wellrun
