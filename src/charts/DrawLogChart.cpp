// The semi-logarithmic chart: readings on five decades from 1 to 100,000,
// with the wait notice while the logarithms are computed, the decade grid and
// labels, inside the chart frame.
#include "charts/DrawLogChart.h"

#include <cmath>
#include <string>

#include "base/Rounding.h"
#include "charts/ChartFrame.h"
#include "charts/CurveSegments.h"
#include "charts/LogTable.h"
#include "charts/TimeAxis.h"
#include "console/Console.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

// Prints at the wait notice's place in the notice colour and ends the line.
void PrintAtWaitNotice(Console& console, const LogChartLayout& layout, const char* text) {
  if (!layout.waitNotice) return;
  console.Colour(WaitNoticeColour);
  console.Locate(layout.waitNotice->row, layout.waitNotice->col);
  console.Print(text);
  console.EndLine();
}

// A horizontal line at every whole multiple 1 to 9 of each decade, and at
// 100,000, across the full width.
void DrawLogGrid(Console& console, const GraphSettings& settings, const LogChartLayout& layout) {
  const std::optional<std::uint16_t> mask = GridLineMask(settings.LineStyle);
  if (!mask) return;
  const AxisSpan span = AxisSpanOf(settings);
  for (const LogGridPass& pass : LogGridPasses) {
    for (int k = 0;; ++k) {
      const float value = pass.from + static_cast<float>(k) * pass.step;
      if (value > pass.to) break;
      const auto y = static_cast<float>(std::log(static_cast<double>(value)));
      console.Line(span.left, y, span.right, y, layout.gridColour, *mask);
    }
  }
}

void DrawScaleLabels(Console& console, const LogChartLayout& layout) {
  if (layout.scaleLabelColour) console.Colour(*layout.scaleLabelColour);
  for (const ScaleLabel& label : layout.scaleLabels) {
    console.Locate(label.row, 1);
    console.Print(label.text);
    console.EndLine();
  }
}

}  // namespace

void PaintLogChart(Console& console, const ProgramState& state, Adapter adapter) {
  const ChartFrameLayout& frame = ChartFrameLayoutFor(adapter);
  const LogChartLayout& layout = LogChartLayoutFor(adapter);
  const GraphSettings& settings = state.GraphSettings;

  OpenChart(console, state, frame, ChartKind::Logarithmic, LogTop);
  DrawTitleLine(console, state, frame, /*centred=*/true);
  if (layout.clearsViewportAfterTitle) console.Cls();

  // The logarithms of every row on the axis, once, before anything is drawn.
  PrintAtWaitNotice(console, layout, WaitNoticeText);
  std::string wellName = state.WorkingFileName;  // without the blanks that pad it
  std::erase(wellName, ' ');
  const LogTable logs(state.WellTable, ToWhole(settings.PeriodStart), settings.AxisEnd, wellName);
  PrintAtWaitNotice(console, layout, layout.noticeBlanks);  // blanks over the notice erase it

  DrawLegend(console, state, frame);
  for (const LogStep step : layout.stepOrder) {
    switch (step) {
      case LogStep::Grid: DrawLogGrid(console, settings, layout); break;
      case LogStep::ScaleLabels: DrawScaleLabels(console, layout); break;
      case LogStep::DateAxis:
        DrawDateAxis(console, state, frame, ChartKind::Logarithmic, LogTop);
        break;
      case LogStep::Curves:
        DrawCurveSegments(console, settings, layout.curves, [&state, &logs](int row) {
          const LogTable::Entry& entry = logs[row];
          return CurvePoint{entry.pressure, entry.gas, entry.oil, entry.water,
                            LogGorPoint(state.WellTable, logs, row)};
        });
        break;
    }
  }
}

void DrawLogChart(Console& console, const ProgramState& state, Adapter adapter) {
  PaintLogChart(console, state, adapter);
  CloseChart(console, ChartFrameLayoutFor(adapter));
}

}  // namespace wellrun
