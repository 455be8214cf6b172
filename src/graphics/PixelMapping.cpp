#include "graphics/PixelMapping.h"

#include <cfloat>
#include <cmath>

namespace wellrun {

namespace {

double Finite(float value) {
  if (std::isinf(value)) return std::copysign(static_cast<double>(FLT_MAX), value);
  return value;
}

}  // namespace

double PixelMapping::Axis::Map(float coordinate) const {
  // A negative span turns the axis over (y grows upward); (c - start) is exact
  // for the usual world values, and the product is exact before the one
  // rounding of the division.
  return origin + (Finite(coordinate) - start) * span / extent;
}

PixelMapping::PixelMapping(const PixelRect& viewport)
    : x_{static_cast<double>(viewport.left), 0.0, 1.0, 1.0},
      y_{static_cast<double>(viewport.top), 0.0, 1.0, 1.0} {}

PixelMapping::PixelMapping(const PixelRect& viewport, const WorldWindow& window)
    : x_{static_cast<double>(viewport.left), static_cast<double>(window.x1),
         static_cast<double>(viewport.right - viewport.left),
         static_cast<double>(window.x2) - static_cast<double>(window.x1)},
      y_{static_cast<double>(viewport.bottom), static_cast<double>(window.y1),
         -static_cast<double>(viewport.bottom - viewport.top),
         static_cast<double>(window.y2) - static_cast<double>(window.y1)} {}

double PixelMapping::X(float x) const { return x_.Map(x); }

double PixelMapping::Y(float y) const { return y_.Map(y); }

}  // namespace wellrun
