// The runs test on the signs of a fit's residuals: a curve that describes a
// history leaves residuals whose signs change about as often as a coin's; one
// that misses it leaves long runs of one sign.
#pragma once

#include <vector>

namespace wellrun {

// How many standard deviations the number of sign runs lies from its expected
// number (negative: too few runs). 0 when every residual has the same sign.
double ResidualRunsScore(const std::vector<double>& residuals);

}  // namespace wellrun
