// A plot as data: the curves, bands and shaded spans drawn, the axes they
// are drawn on and the titles and legend. The kinds of plot build one; the
// drawing paints it, whatever the output.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace wellrun {

struct PlotColour {
  double r = 0, g = 0, b = 0;
};

enum class AxisScale { Linear, Logarithmic };

// What the numbers along an axis mean: plain numbers, or days counted from
// 1/01/1970 (labelled as dates).
enum class AxisValues { Numbers, Days };

struct AxisRequest {
  AxisScale scale = AxisScale::Linear;
  AxisValues values = AxisValues::Numbers;
  std::string title;
  std::optional<double> min;  // the user's bounds; none: what the data need
  std::optional<double> max;
};

// A y value standing for a reading drawn on the axis's floor (a zero kept as
// the system draws it): the bottom of the axis, whatever it turns out to be.
inline constexpr double AtFloor = -HUGE_VAL;

// A gap: a point with a y that is not a number breaks the curve.
inline bool IsGap(double y) { return std::isnan(y); }

struct PlotPoint {
  double x = 0;
  double y = 0;
};

enum class LineStyle { Solid, Dashed, Dotted };

struct Curve {
  std::string label = {};  // in the legend; empty: not in the legend
  PlotColour colour = {};
  std::vector<PlotPoint> points = {};
  LineStyle style = LineStyle::Solid;
  double width = 1.5;
  bool rightAxis = false;  // drawn against the second y axis
};

// A filled area between two lines over the same x values (a P90 to P10
// range, or one layer of a stack).
struct Band {
  std::string label;
  PlotColour colour;
  double opacity = 0.25;
  std::vector<double> x;
  std::vector<double> low;
  std::vector<double> high;
  bool rightAxis = false;  // drawn against the second y axis
};

// A range of x shaded behind everything (the window a curve was fitted on).
struct Span {
  std::string label;
  double from = 0;
  double to = 0;
};

struct Plot {
  std::string title;
  std::string subtitle;
  AxisRequest x;
  AxisRequest y;
  std::optional<AxisRequest> rightY;  // a second y axis on the right
  std::vector<Span> spans;
  std::vector<Band> bands;  // drawn in order, under the curves
  std::vector<Curve> curves;
  std::vector<std::string> notes;  // lines under the legend ("and 40 more wells")
};

}  // namespace wellrun
