#include "graphics/LineStepper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace wellrun {

namespace {

// Ends are kept within this many pixels of the origin, so that every product
// of the integer stepping fits in 64 bits.
constexpr double Reach = 536870912.0;  // 2^29

struct Segment {
  double x0, y0, x1, y1;
};

// The nearest whole number, halves to the even one, as nearbyint gives it in
// the default rounding mode, without a library call: adding and taking away
// 1.5 * 2^52 leaves a double of that size no fraction to keep, so the sum is
// rounded to a whole number by the processor's own rule (to nearest, even).
double RoundWithinReach(double position) {      // |position| < 2^51
  constexpr double Shift = 6755399441055744.0;  // 1.5 * 2^52
  return (position + Shift) - Shift;
}

double RoundHalfEven(double position) {
  if (!(std::fabs(position) < 2251799813685248.0)) return std::nearbyint(position);  // 2^51
  return RoundWithinReach(position);
}

bool WithinReach(double x, double y) { return std::fabs(x) <= Reach && std::fabs(y) <= Reach; }

// Moves the end (beyond reach) to where the ray from the base (within reach)
// towards it leaves the square of reach. Computed from the near base, so the
// new end is as precise as the base is.
void PullIn(double baseX, double baseY, double& endX, double& endY) {
  const double dx = endX - baseX;
  const double dy = endY - baseY;
  double t = 1.0;
  if (std::fabs(endX) > Reach) t = std::min(t, (std::copysign(Reach, endX) - baseX) / dx);
  if (std::fabs(endY) > Reach) t = std::min(t, (std::copysign(Reach, endY) - baseY) / dy);
  endX = baseX + t * dx;
  endY = baseY + t * dy;
}

// Brings both ends of the segment within reach, keeping the line; false when
// no part of it comes within reach (so none can be visible).
bool BringWithinReach(Segment& s) {
  double baseX = s.x0;
  double baseY = s.y0;
  if (!WithinReach(s.x0, s.y0)) {
    if (WithinReach(s.x1, s.y1)) {
      baseX = s.x1;
      baseY = s.y1;
    } else {
      // Both ends far away: the base is the point of the segment nearest the
      // origin (direction scaled to at most 1 against overflow).
      const double dx = s.x1 - s.x0;
      const double dy = s.y1 - s.y0;
      const double scale = std::max(std::fabs(dx), std::fabs(dy));
      if (!(scale > 0.0)) return false;
      const double ux = dx / scale;
      const double uy = dy / scale;
      const double t = -(s.x0 * ux + s.y0 * uy) / (scale * (ux * ux + uy * uy));
      const double along = std::clamp(t, 0.0, 1.0);
      baseX = s.x0 + along * dx;
      baseY = s.y0 + along * dy;
      if (!WithinReach(baseX, baseY)) return false;
    }
  }
  if (!WithinReach(s.x0, s.y0)) PullIn(baseX, baseY, s.x0, s.y0);
  if (!WithinReach(s.x1, s.y1)) PullIn(baseX, baseY, s.x1, s.y1);
  return true;
}

std::int64_t ToPixel(double position) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<std::int64_t>(std::clamp(RoundHalfEven(position), -Reach, Reach));
}

std::int64_t FloorDiv(std::int64_t num, std::int64_t den) {  // den > 0
  const std::int64_t q = num / den;
  return (num % den != 0 && num < 0) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t num, std::int64_t den) {  // den > 0
  return -FloorDiv(-num, den);
}

// The line's minor offset at step k is g(k) = round(k * rise / run) on the
// absolute coordinate start + step * g(k). Returns the first k with
// g(k) >= target (run + 1 when there is none); g never decreases.
std::int64_t FirstStepReaching(std::int64_t target, std::int64_t rise, std::int64_t run,
                               std::int64_t start, int step) {
  if (target <= 0) return 0;
  if (rise == 0) return run + 1;
  // g(k) >= target  <=>  k * rise / run > target - 1/2, or equal to it when that
  // tie rounds towards target, which happens when start + step * target is even.
  const std::int64_t num = (2 * target - 1) * run;
  const std::int64_t den = 2 * rise;
  const bool tieGoesUp = ((start + step * target) & 1) == 0;
  const std::int64_t k = tieGoesUp ? CeilDiv(num, den) : FloorDiv(num, den) + 1;
  return std::min(k, run + 1);
}

// Steps from the original start along the major axis to the given pixel,
// modulo 16; the start may lie beyond reach, where doubles still hold whole
// numbers exactly.
int PhaseFrom(double originalStart, int major, int majorStep) {
  const int startPhase = std::fabs(originalStart) < 1e15
                             ? static_cast<int>(static_cast<std::int64_t>(originalStart) % 16)
                             : static_cast<int>(std::fmod(originalStart, 16.0));
  const int steps = majorStep * (major % 16 - startPhase);
  return ((steps % 16) + 16) % 16;
}

}  // namespace

LineStepper::LineStepper(double x0, double y0, double x1, double y1, const PixelRect& clip) {
  double startX = 0;
  double startY = 0;
  std::int64_t ax = 0;
  std::int64_t ay = 0;
  std::int64_t bx = 0;
  std::int64_t by = 0;
  if (std::fabs(x0) <= Reach && std::fabs(y0) <= Reach && std::fabs(x1) <= Reach &&
      std::fabs(y1) <= Reach) {
    // Every line of a chart: both ends finite and within reach, the start
    // where the stepping begins.
    startX = RoundWithinReach(x0);
    startY = RoundWithinReach(y0);
    ax = static_cast<std::int64_t>(startX);
    ay = static_cast<std::int64_t>(startY);
    bx = static_cast<std::int64_t>(RoundWithinReach(x1));
    by = static_cast<std::int64_t>(RoundWithinReach(y1));
  } else {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) {
      return;
    }
    startX = RoundHalfEven(x0);
    startY = RoundHalfEven(y0);
    Segment s{x0, y0, x1, y1};
    if (!BringWithinReach(s)) return;
    ax = ToPixel(s.x0);
    ay = ToPixel(s.y0);
    bx = ToPixel(s.x1);
    by = ToPixel(s.y1);
  }

  majorIsX_ = std::llabs(bx - ax) >= std::llabs(by - ay);
  const std::int64_t m0 = majorIsX_ ? ax : ay;
  const std::int64_t m1 = majorIsX_ ? bx : by;
  const std::int64_t c0 = majorIsX_ ? ay : ax;
  const std::int64_t c1 = majorIsX_ ? by : bx;
  const std::int64_t mLow = majorIsX_ ? clip.left : clip.top;
  const std::int64_t mHigh = majorIsX_ ? clip.right : clip.bottom;
  const std::int64_t cLow = majorIsX_ ? clip.top : clip.left;
  const std::int64_t cHigh = majorIsX_ ? clip.bottom : clip.right;

  majorStep_ = m1 >= m0 ? 1 : -1;
  minorStep_ = c1 >= c0 ? 1 : -1;
  const std::int64_t n = std::llabs(m1 - m0);
  rise_ = std::llabs(c1 - c0);
  run_ = std::max<std::int64_t>(n, 1);

  // A line with both ends inside the rectangle (the short segments of a
  // curve, mostly) is visible whole: no clipping arithmetic needed.
  if (mLow <= std::min(m0, m1) && std::max(m0, m1) <= mHigh && cLow <= std::min(c0, c1) &&
      std::max(c0, c1) <= cHigh) {
    remaining_ = static_cast<int>(n + 1);
    major_ = static_cast<int>(m0);
    remainder_ = 0;
    floor_ = static_cast<int>(c0);
    minor_ = floor_;
    const double originalStart = majorIsX_ ? startX : startY;
    phase_ =
        originalStart == static_cast<double>(m0) ? 0 : PhaseFrom(originalStart, major_, majorStep_);
    return;
  }

  // Steps whose major coordinate lies inside the rectangle.
  std::int64_t first = majorStep_ > 0 ? mLow - m0 : m0 - mHigh;
  std::int64_t last = majorStep_ > 0 ? mHigh - m0 : m0 - mLow;
  // Steps whose minor offset g(k) lies in [gLow, gHigh].
  const std::int64_t gLow = minorStep_ > 0 ? cLow - c0 : c0 - cHigh;
  const std::int64_t gHigh = minorStep_ > 0 ? cHigh - c0 : c0 - cLow;
  first = std::max({first, std::int64_t{0}, FirstStepReaching(gLow, rise_, run_, c0, minorStep_)});
  last = std::min({last, n, FirstStepReaching(gHigh + 1, rise_, run_, c0, minorStep_) - 1});
  if (first > last) return;

  remaining_ = static_cast<int>(last - first + 1);
  major_ = static_cast<int>(m0 + majorStep_ * first);
  const std::int64_t offset = FloorDiv(first * rise_, run_);
  remainder_ = first * rise_ - offset * run_;
  floor_ = static_cast<int>(c0 + minorStep_ * offset);
  minor_ = RoundedMinor();

  phase_ = PhaseFrom(majorIsX_ ? startX : startY, major_, majorStep_);
}

}  // namespace wellrun
