/*
 * Draws the short marks of a single-row axis, one horizontal line for each quantity whose show
 * flag is "Y".
 */
#include "charts/CurveSegments.h"

namespace wellrun {

void DrawSingleReading(Console& console, const GraphSettings& settings, const CurveColours& colours,
                       float row, const CurvePoint& point) {
  // For example, row 5 gets marks from 4.98 to 5.02, at the height of each reading.
  const float left = row - SingleReadingHalfWidth;
  const float right = row + SingleReadingHalfWidth;
  const auto mark = [&](float height, int colour) {
    console.Line(left, height, right, height, colour, SolidMask);
  };
  if (settings.ShowPressure == "Y") mark(point.pressure, colours.pressure);
  if (settings.ShowGas == "Y") mark(point.gas, colours.gas);
  if (settings.ShowOil == "Y") mark(point.oil, colours.oil);
  if (settings.ShowWater == "Y") mark(point.water, colours.water);
  if (settings.ShowGor == "Y") mark(point.gor, colours.gor);
}

}  // namespace wellrun
