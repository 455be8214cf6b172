// Where a world point lands on the frame: the mapping of a world window (y
// growing upward) onto the pixels of a viewport, and the pixel rectangle type.
#pragma once

#include <cfloat>
#include <cmath>

namespace wellrun {

// A rectangle of whole pixels, corners inclusive: left <= right, top <= bottom.
struct PixelRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  bool operator==(const PixelRect&) const = default;
};

// A world window with its corners in order: x1 < x2 and y1 < y2.
struct WorldWindow {
  float x1 = 0;
  float y1 = 0;
  float x2 = 0;
  float y2 = 0;

  bool operator==(const WorldWindow&) const = default;
};

// Maps world points to unrounded pixel positions (LineStepper rounds them).
//
// With a window, x1 lands on the viewport's left pixel column and x2 on its
// right one, y1 on its bottom pixel row and y2 on its top one, linearly in
// between and beyond. Each position is computed in double precision as
//   left + (x - x1) * (right - left) / (x2 - x1)
//   bottom - (y - y1) * (bottom - top) / (y2 - y1)
// multiplying before dividing, so that for world values of ordinary size a
// point that falls exactly on a pixel or exactly half-way between two pixels
// is computed exactly, whatever the size of the window. Without a window a coordinate is a pixel
// offset from the viewport's top-left corner. An infinite coordinate is taken as the largest finite
// single-precision value; NaN stays NaN (and draws nothing).
class PixelMapping {
 public:
  explicit PixelMapping(const PixelRect& viewport);
  PixelMapping(const PixelRect& viewport, const WorldWindow& window);

  double X(float x) const { return x_.Map(x); }
  double Y(float y) const { return y_.Map(y); }

 private:
  // position = origin + sign * (coordinate - start) * span / extent
  struct Axis {
    double origin;
    double start;
    double span;
    double extent;
    // A negative span turns the axis over (y grows upward); (c - start) is
    // exact for the usual world values, and the product is exact before the
    // one rounding of the division. An infinite coordinate counts as the
    // largest finite single-precision value.
    double Map(float coordinate) const {
      const double c = std::isinf(coordinate)
                           ? std::copysign(static_cast<double>(FLT_MAX), coordinate)
                           : static_cast<double>(coordinate);
      return origin + (c - start) * span / extent;
    }
  };
  Axis x_;
  Axis y_;
};

}  // namespace wellrun
