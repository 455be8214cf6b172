// The shape parameters of each decline model as the fit searches them: one
// or two numbers within bounds (the first, a decline or a time, by its
// logarithm; the second, an exponent, as it is), and the curve they make.
#pragma once

#include <array>

#include "decline/DeclineCurve.h"
#include "decline/DeclineModel.h"

namespace wellrun {

using ShapePoint = std::array<double, 2>;

struct ShapeFamily {
  DeclineModel model = DeclineModel::Exponential;
  int count = 1;  // the shape parameters searched: 1 or 2
  ShapePoint low{}, high{};
  const char* secondName = "";  // "b", "n", "m"

  // The curve at shape `x` with scale qi and the terminal decline (nominal
  // per year; not used by the exponential forms).
  DeclineCurve Curve(const ShapePoint& x, double qi, double terminal) const;
  // The shape of a curve of this family.
  ShapePoint Shape(const DeclineCurve& curve) const;
  ShapePoint Clamped(ShapePoint x) const;
};

// The family of one model (not Auto or AutoAll); b at most bMax.
ShapeFamily FamilyOf(DeclineModel model, double bMax);

}  // namespace wellrun
