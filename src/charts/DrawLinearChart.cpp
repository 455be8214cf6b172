// The linear chart: readings on a common scale from 0 to MaxReading + 10,
// with its grid and y labels, inside the chart frame.
#include "charts/DrawLinearChart.h"

#include "base/Rounding.h"
#include "charts/ChartFrame.h"
#include "charts/CurveSegments.h"
#include "charts/ScaleLadder.h"
#include "charts/TimeAxis.h"
#include "console/Console.h"
#include "formats/NumberText.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

// Horizontal lines at 0, GridStep, 2 x GridStep, ... up to the adapter's
// grid limit, stopping above the window's top.
void DrawGrid(Console& console, const GraphSettings& settings, const LinearChartLayout& layout,
              float gridStep, float top) {
  const std::optional<std::uint16_t> mask = GridLineMask(settings.LineStyle);
  if (!mask) return;
  const AxisSpan span = AxisSpanOf(settings);
  for (int k = 0;; ++k) {
    const float y = static_cast<float>(k) * gridStep;
    if (y > layout.gridLimit || y > top) break;
    console.Line(span.left, y, span.right, y, layout.gridColour, *mask);
  }
}

// A label for every grid step above 0, on the text row nearest its height,
// left of the viewport.
void DrawYLabels(Console& console, const LinearChartLayout& layout, float gridStep, float top) {
  const auto labelRows = static_cast<float>(layout.labelRows);
  const float rowsPerStep = gridStep / top * labelRows;
  for (int k = 1; k <= layout.labelRows; ++k) {
    const int row = ToWhole(labelRows - rowsPerStep * static_cast<float>(k));
    if (row < 1) break;
    const float value = static_cast<float>(k) * gridStep;
    console.Locate(row + 2, 1);
    console.Print(layout.labelsInPrintForm ? PrintForm(value) : StrForm(value));
    console.EndLine();
  }
}

}  // namespace

void PaintLinearChart(Console& console, const ProgramState& state, Adapter adapter) {
  const ChartFrameLayout& frame = ChartFrameLayoutFor(adapter);
  const LinearChartLayout& layout = LinearChartLayoutFor(adapter);
  const float top = state.MaxReading + 10;

  OpenChart(console, state, frame, ChartKind::Linear, top);
  DrawTitleLine(console, state, frame, /*centred=*/false);
  const float gridStep = GridStep(state.MaxReading);
  DrawGrid(console, state.GraphSettings, layout, gridStep, top);
  DrawYLabels(console, layout, gridStep, top);
  DrawLegend(console, state, frame);
  DrawDateAxis(console, state, frame, ChartKind::Linear, top);
  // The readings as they are; GOR as gas / oil, 0 when either is 0.
  DrawCurveSegments(console, state.GraphSettings, layout.curves, [&state](int row) {
    const WellRecord& record = state.WellTable[row];
    return CurvePoint{record.pressure, record.gas, record.oil, record.water, Gor(record)};
  });
}

void DrawLinearChart(Console& console, const ProgramState& state, Adapter adapter) {
  PaintLinearChart(console, state, adapter);
  CloseChart(console, ChartFrameLayoutFor(adapter));
}

}  // namespace wellrun
