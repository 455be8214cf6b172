#include "decline/IncompleteGamma.h"

#include <cmath>
#include <limits>

namespace wellrun {

namespace {

constexpr int MaxTerms = 500;
constexpr double Precision = 1e-16;
constexpr double Tiny = std::numeric_limits<double>::min() / Precision;

// ln of x^a e^-x / gamma(a): the factor in front of both expansions.
double LogFront(double a, double x, double logGammaA) { return a * std::log(x) - x - logGammaA; }

// P by its power series, which converges fast below x = a + 1.
double SeriesP(double a, double x, double logGammaA) {
  double term = 1 / a, sum = term;
  for (int n = 1; n < MaxTerms; ++n) {
    term *= x / (a + n);
    sum += term;
    if (std::abs(term) < std::abs(sum) * Precision) break;
  }
  return sum * std::exp(LogFront(a, x, logGammaA));
}

// Q by its continued fraction (Lentz's method), which converges fast above
// x = a + 1.
double FractionQ(double a, double x, double logGammaA) {
  double b = x + 1 - a;
  double c = 1 / Tiny;
  double d = 1 / b;
  double h = d;
  for (int i = 1; i < MaxTerms; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = an * d + b;
    if (std::abs(d) < Tiny) d = Tiny;
    c = b + an / c;
    if (std::abs(c) < Tiny) c = Tiny;
    d = 1 / d;
    const double step = d * c;
    h *= step;
    if (std::abs(step - 1) < Precision) break;
  }
  return std::exp(LogFront(a, x, logGammaA)) * h;
}

}  // namespace

IncompleteGamma RegularizedGamma(double a, double x, double logGammaA) {
  if (!(x > 0)) return {0, 1};
  if (std::isinf(x)) return {1, 0};
  if (x < a + 1) {
    const double p = SeriesP(a, x, logGammaA);
    return {p, 1 - p};
  }
  const double q = FractionQ(a, x, logGammaA);
  return {1 - q, q};
}

}  // namespace wellrun
