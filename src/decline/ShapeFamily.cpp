/*
 * Describes each decline model's searchable shape as one or two numbers within bounds, and turns
 * them back into curves. FamilyOf sets the bounds from the constants above. Curve builds a
 * DeclineCurve from a point by exponentiating its first number. Shape takes a curve back to a
 * point, and Clamped pulls a point inside the bounds.
 */
#include "decline/ShapeFamily.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

namespace {

// A decline from a millionth to a million a year (nominal) and times from
// seconds to a million years: every curve a history can tell apart.
constexpr double LeastRate = 1e-6, MostRate = 1e6;
// The stretched exponential's n and Duong's m.
constexpr double LeastN = 0.05;
constexpr double LeastM = 0.1, MostM = 3;
// Duong's a, per year^(1 - m).
constexpr double LeastA = 1e-4, MostA = 1e4;

}  // namespace

const char* DeclineModelName(DeclineModel model) {
  switch (model) {
    case DeclineModel::Exponential: return "exponential";
    case DeclineModel::Hyperbolic: return "hyperbolic";
    case DeclineModel::Harmonic: return "harmonic";
    case DeclineModel::Auto: return "auto";
    case DeclineModel::Stretched: return "sepd";
    case DeclineModel::Duong: return "duong";
    case DeclineModel::AutoAll: return "auto-all";
  }
  return "";
}

ShapeFamily FamilyOf(DeclineModel model, double bMax) {
  ShapeFamily family;
  family.model = model;
  // The nominal decline's bounds as logarithms: about -13.8 and 13.8 for a millionth and a million
  // a year.
  const ShapePoint rates{std::log(LeastRate), std::log(MostRate)};
  switch (model) {
    case DeclineModel::Hyperbolic: family = {model, 2, {rates[0], 0}, {rates[1], bMax}, "b"}; break;
    case DeclineModel::Stretched:
      // The stretched form's first number is the log of a time, the reciprocal of a rate, so its
      // bounds are the rate bounds negated and swapped.
      family = {model, 2, {-rates[1], LeastN}, {-rates[0], 1}, "n"};
      break;
    case DeclineModel::Duong:
      family = {model, 2, {std::log(LeastA), LeastM}, {std::log(MostA), MostM}, "m"};
      break;
    // Exponential and harmonic search only the decline. The harmonic's b of 1 is fixed in Curve,
    // and Clamped, looping only up to count, leaves the unused second number alone.
    default: family = {model, 1, {rates[0], 0}, {rates[1], 0}, ""}; break;
  }
  return family;
}

DeclineCurve ShapeFamily::Curve(const ShapePoint& x, double qi, double terminal) const {
  const double first = std::exp(x[0]);
  switch (model) {
    case DeclineModel::Harmonic: return DeclineCurve::Arps(qi, first, 1, terminal);
    case DeclineModel::Hyperbolic: return DeclineCurve::Arps(qi, first, x[1], terminal);
    case DeclineModel::Stretched: return DeclineCurve::Stretched(qi, first, x[1], terminal);
    case DeclineModel::Duong: return DeclineCurve::Duong(qi, first, x[1], terminal);
    default: return DeclineCurve::Arps(qi, first, 0);
  }
}

ShapePoint ShapeFamily::Shape(const DeclineCurve& curve) const {
  // A one-parameter family reads no second value from the curve, so its point always carries 0
  // there.
  return {std::log(curve.first()), count > 1 ? curve.second() : 0};
}

ShapePoint ShapeFamily::Clamped(ShapePoint x) const {
  for (int j = 0; j < count; ++j) x[j] = std::clamp(x[j], low[j], high[j]);
  return x;
}

}  // namespace wellrun
