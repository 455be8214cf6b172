// The axes of a plot fitted to its data: where an axis starts and ends, the
// lines across the plot and the labels at them, so that every value drawn is
// inside, the labels are round numbers or dates and no two labels overlap.
#pragma once

#include <string>
#include <vector>

namespace wellrun {

struct Tick {
  double value = 0;
  std::string label;  // empty: a minor line without a label
};

struct AxisLayout {
  double min = 0;
  double max = 1;
  bool logarithmic = false;
  std::vector<Tick> ticks;  // in increasing order of value
};

// A linear axis over the values lo to hi: a step of 1, 2 or 5 times a power
// of ten that gives 4 to 10 labels (at most `mostLabels`), the ends on whole
// steps. Equal ends are widened around the value (to 0 to 1 when it is 0).
AxisLayout LinearAxis(double lo, double hi, int mostLabels = 10);

// The same across a plot `pixels` wide, with no more labels than fit side by
// side at `charPixels` a character and three characters between them.
AxisLayout LinearAxisAcross(double lo, double hi, double pixels, double charPixels);

// The same with ends fixed by the user: the step is chosen as above, the
// labels fall on whole steps inside the ends.
AxisLayout LinearAxisBetween(double min, double max);

// A logarithmic axis over positive values lo to hi: whole decades, at least
// one, each with minor lines at 2 and 5 times its power of ten. Decades are
// labelled, every second or third one when `pixels` (the axis's length)
// leaves less than `labelPixels` between them; on an axis of at most two
// decades the 2 and 5 lines are labelled too where there is room.
AxisLayout LogAxis(double lo, double hi, double pixels, double labelPixels);

// The same with ends fixed by the user (positive, min below max).
AxisLayout LogAxisBetween(double min, double max, double pixels, double labelPixels);

// A date axis over the days firstDay to lastDay (days since 1/01/1970): the
// labels by day ("Mar 5"), month ("Mar 2019"), year ("2019") or decade
// ("1990"), the finest whose labels, `charPixels` a character wide with room
// for three more between them, fit `pixels`; minor lines at the next finer unit
// where they are far enough apart. The ends are the given days.
AxisLayout DateAxis(double firstDay, double lastDay, double pixels, double charPixels);

// A number as an axis labels it: with as many decimals as the step has,
// thousands separated by commas ("24,000,000", "0.05", "2.5").
std::string AxisNumberText(double value, double step);

}  // namespace wellrun
