// Paints a plot with cairo on any surface (an image, an SVG or a PDF page):
// the title, the axes fitted to the data with their grid and labels, the
// shaded spans, bands and curves inside the plot area, and the legend on the
// right.
#pragma once

#include <cairo.h>

#include "plots/AxisTicks.h"
#include "plots/PlotModel.h"

namespace wellrun {

// The axes a plot is drawn with, fitted to its data for a plot area of the
// given size in pixels (left, right: the y axes; none on the right unless
// the plot has a second axis).
struct PlotAxes {
  AxisLayout x;
  AxisLayout left;
  AxisLayout right;
};
PlotAxes FitPlotAxes(const Plot& plot, double areaWidth, double areaHeight);

// Paints the plot over the whole width x height of the surface.
void DrawPlot(cairo_t* cr, const Plot& plot, double width, double height);

}  // namespace wellrun
