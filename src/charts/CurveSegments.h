// The curves of a chart: solid segments between consecutive rows from
// PeriodStart to PeriodEnd, one curve per shown quantity, whatever the scale;
// on the axis of a single row, a short mark for each reading of that row.
#pragma once

#include "base/Rounding.h"
#include "charts/ChartLayouts.h"
#include "charts/TimeAxis.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// The heights at which a chart draws the five quantities of one row.
struct CurvePoint {
  float pressure, gas, oil, water, gor;
};

// Half the width of the mark of a single reading, in rows: on the axis of a
// single row (two rows wide) the mark takes a fiftieth of the chart's width.
constexpr float SingleReadingHalfWidth = 0.02F;

// The readings of the one row of a single-row axis, each shown curve as a short
// solid horizontal mark centred on the row, in its curve's colour.
void DrawSingleReading(Console& console, const GraphSettings& settings, const CurveColours& colours,
                       float row, const CurvePoint& point);

// For each row i from PeriodStart while i < PeriodEnd (row PeriodEnd only
// closes the last segment), draws pressure, gas, oil, water and GOR in this
// order, each when its show flag is "Y", from (i, value of row i) to (i + 1,
// value of row i + 1). pointOf(row) gives a row's CurvePoint; each row is
// asked once. A single-row axis has no segment: its row is drawn by
// DrawSingleReading.
template <typename PointOfRow>
void DrawCurveSegments(Console& console, const GraphSettings& settings, const CurveColours& colours,
                       PointOfRow pointOf) {
  const bool pressure = settings.ShowPressure == "Y";
  const bool gas = settings.ShowGas == "Y";
  const bool oil = settings.ShowOil == "Y";
  const bool water = settings.ShowWater == "Y";
  const bool gor = settings.ShowGor == "Y";
  const float periodEnd = settings.PeriodEnd;
  const int first = ToWhole(settings.PeriodStart);
  if (!(static_cast<float>(first) < periodEnd)) {
    if (IsSingleRowAxis(settings)) {
      DrawSingleReading(console, settings, colours, settings.PeriodStart, pointOf(first));
    }
    return;
  }

  CurvePoint from = pointOf(first);
  for (int i = first; static_cast<float>(i) < periodEnd; ++i) {
    const CurvePoint to = pointOf(i + 1);
    const auto x0 = static_cast<float>(i);
    const auto x1 = static_cast<float>(i + 1);
    if (pressure) console.Line(x0, from.pressure, x1, to.pressure, colours.pressure, SolidMask);
    if (gas) console.Line(x0, from.gas, x1, to.gas, colours.gas, SolidMask);
    if (oil) console.Line(x0, from.oil, x1, to.oil, colours.oil, SolidMask);
    if (water) console.Line(x0, from.water, x1, to.water, colours.water, SolidMask);
    if (gor) console.Line(x0, from.gor, x1, to.gor, colours.gor, SolidMask);
    from = to;
  }
}

}  // namespace wellrun
