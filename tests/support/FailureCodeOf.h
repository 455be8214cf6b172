// Runs a piece of code and tells which failure number it threw, 0 when it
// threw none, so that tables of cases can state the expected number.
#pragma once

#include "base/Failure.h"

namespace wellrun::testing {

template <typename Operation>
int FailureCodeOf(Operation&& operation) {
  try {
    operation();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

}  // namespace wellrun::testing
