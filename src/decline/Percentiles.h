// The spread of an uncertain quantity as reserves are reported: P90, the low
// estimate (exceeded by 90 % of the outcomes), P50 the middle one and P10 the
// high one (exceeded by only 10 %).
#pragma once

#include <vector>

namespace wellrun {

struct Spread {
  double p90 = 0;  // low
  double p50 = 0;
  double p10 = 0;  // high
};

// The spread of the values (at least one), reordered in place: the 10th, 50th
// and 90th percentiles, each between the two values around it.
Spread SpreadOf(std::vector<double>& values);

}  // namespace wellrun
