// The curves of a chart: solid segments between consecutive rows from
// PeriodStart to PeriodEnd, one curve per shown quantity, whatever the scale.
#pragma once

#include "base/Rounding.h"
#include "charts/ChartLayouts.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// The heights at which a chart draws the five quantities of one row.
struct CurvePoint {
  float pressure, gas, oil, water, gor;
};

// For each row i from PeriodStart while i < PeriodEnd (row PeriodEnd only
// closes the last segment), draws pressure, gas, oil, water and GOR in this
// order, each when its show flag is "Y", from (i, value of row i) to (i + 1,
// value of row i + 1). pointOf(row) gives a row's CurvePoint; each row is
// asked once.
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
  if (!(static_cast<float>(first) < periodEnd)) return;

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
