// Steps a straight line one pixel at a time along its longer axis, visiting
// only the pixels inside a clipping rectangle, and tells each pixel's place in
// the 16-pixel style mask.
#pragma once

#include <cstdint>

#include "graphics/PixelMapping.h"

namespace wellrun {

// Which pixels a line sets, and in what order:
//
// - Both ends are rounded to whole pixels, to the nearest with halves to the
//   even neighbour: (x0, y0) and (x1, y1).
// - The longer axis of (x1 - x0, y1 - y0) is the major axis (x when both are
//   equally long). The line has one pixel for each major coordinate from the
//   start to the end, n + 1 pixels for n = the major distance.
// - The minor coordinate of each pixel is the exact point of the line from
//   end to end at that major coordinate, rounded to the nearest whole pixel;
//   a point exactly half-way goes to the even one of its two neighbours. The
//   rule looks at absolute coordinates only, so the line drawn from either end
//   covers the same pixels. The stepping is in integers, without error build-up.
// - Pixels are visited from the start towards the end. Phase() counts the
//   steps from the start, modulo 16, also for pixels reached after clipping:
//   the mask bit 15 - Phase() says whether a pixel is set (MaskBit).
// - Clipping is computed, not stepped through: the first and last visible
//   steps are found by integer division, so a line that runs far outside the
//   rectangle costs only its visible pixels.
// - An end more than 2^29 pixels from the origin (in x or y) is first brought
//   in along the line to that distance, computed in double precision from the
//   other end, or, when both ends are that far, from the line's point nearest
//   the origin. That keeps the visible pixels, except perhaps one where the
//   line passes exactly half-way between two pixels, and except for a line
//   whose both ends are so far away (around 1e20 pixels and more) that double
//   precision cannot place it between them to a pixel. Phase() still counts
//   from the original start. A line with an end that is not a finite number has no pixels.
class LineStepper {
 public:
  LineStepper(double x0, double y0, double x1, double y1, const PixelRect& clip);

  bool Done() const { return remaining_ == 0; }
  int Remaining() const { return remaining_; }
  int X() const { return majorIsX_ ? major_ : minor_; }
  int Y() const { return majorIsX_ ? minor_ : major_; }
  int Phase() const { return phase_; }
  // True when every pixel lies on one row or one column (grid and date lines).
  bool Straight() const { return rise_ == 0; }
  // The step from one pixel to the next of a straight line.
  int StepX() const { return majorIsX_ ? majorStep_ : 0; }
  int StepY() const { return majorIsX_ ? 0 : majorStep_; }

  void Advance() {
    --remaining_;
    phase_ = (phase_ + 1) & 15;
    major_ += majorStep_;
    remainder_ += rise_;
    if (remainder_ >= run_) {
      remainder_ -= run_;
      floor_ += minorStep_;
    }
    minor_ = RoundedMinor();
  }

 private:
  // The minor coordinate is floor_ + minorStep_ * (remainder_ / run_) exactly;
  // it rounds to floor_ or floor_ + minorStep_, the even one on a tie.
  int RoundedMinor() const {
    const std::int64_t twice = 2 * remainder_;
    const bool up = twice > run_ || (twice == run_ && (floor_ & 1) != 0);
    return up ? floor_ + minorStep_ : floor_;
  }

  int remaining_ = 0;
  int phase_ = 0;
  bool majorIsX_ = true;
  int major_ = 0;
  int majorStep_ = 1;
  int floor_ = 0;
  int minorStep_ = 1;
  int minor_ = 0;
  std::int64_t run_ = 1;   // major distance between the ends (at least 1)
  std::int64_t rise_ = 0;  // minor distance between the ends
  std::int64_t remainder_ = 0;
};

// Whether the style mask sets the pixel of the given phase (bit 15 first).
inline bool MaskBit(std::uint16_t mask, int phase) { return ((mask >> (15 - phase)) & 1U) != 0; }

}  // namespace wellrun
