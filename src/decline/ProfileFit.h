// The fast least-squares fit of ln(rate) = ln(qi) - c ln(1 + a t): for a
// given a the model is linear in ln(qi) and c, so both are solved exactly and
// only a is searched, on a coarse grid over a thinned history and then to
// full precision by a root search on the slope of the error. c = 1/b is free
// above a least value (b at most b-max) for the hyperbolic form, fixed at 1
// for the harmonic one. A terminal decline is not part of this form.
#pragma once

#include <vector>

namespace wellrun {

struct ProfileFit {
  double logQi = 0;
  double exponent = 0;  // c = 1/b
  double a = 0;         // b times Di
  int edge = 0;         // -1 or +1 when a lies on that end of its search range
  bool exponentAtBound = false;
  bool converged = true;
};

// Fits y[i] at times t[i] (years, at least one above 0). With `exponentFixed`
// c is `exponent`; otherwise c is free but not below `exponent`.
ProfileFit FitProfile(const std::vector<double>& t, const std::vector<double>& y, double exponent,
                      bool exponentFixed);

}  // namespace wellrun
