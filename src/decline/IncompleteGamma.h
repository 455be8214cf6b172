// The regularized incomplete gamma functions P(a, x) and Q(a, x) = 1 - P:
// the share of the gamma function's integral below and above x. The volume
// of a stretched exponential decline is one of them.
#pragma once

namespace wellrun {

struct IncompleteGamma {
  double p;  // P(a, x)
  double q;  // Q(a, x); the smaller of the two is the one computed directly
};

// Both for a > 0 and x >= 0, each to about 15 digits; `logGammaA` is
// ln(gamma(a)), which a caller with many x for one a works out once.
IncompleteGamma RegularizedGamma(double a, double x, double logGammaA);

}  // namespace wellrun
