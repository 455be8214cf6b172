// How far a single-precision value may move when it is written in its number
// text and read back: the text keeps seven significant digits, so writing a
// value and reading it again is close to it, not always equal to it (and may
// differ again after a second round, near a power of ten).
#pragma once

#include <cmath>

namespace wellrun::fuzzing {

inline bool ReadsBackClose(float original, float readBack) {
  const double a = original;
  const double b = readBack;
  // Half a unit of the seventh digit (at most 5e-7 of the value), half a step
  // of single precision (2^-24 of the value, or half the smallest step).
  const double tolerance = std::fabs(a) * (5e-7 + 0x1p-24) + 0x1p-150;
  return std::fabs(a - b) <= tolerance;
}

}  // namespace wellrun::fuzzing
