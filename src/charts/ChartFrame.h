// The frame every chart sits in: graphics mode, viewport and world window,
// title line, legend, date axis, and at the end the key wait, the kept image
// and the return to the text screen. Each chart calls the steps in its order.
#pragma once

#include "charts/ChartLayouts.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Sets the adapter's graphics mode, the viewport of the chart kind and the
// world window (PeriodStart, 0)-(AxisEnd, top); an axis of a single row is
// widened by one row on each side (see AxisSpanOf).
void OpenChart(Console& console, const ProgramState& state, const ChartFrameLayout& layout,
               ChartKind kind, float top);

// Text row 1: the company name (from column 1, or centred), then "FILE: " and
// the well file's name from column 62 (22 on 40 columns).
void DrawTitleLine(Console& console, const ProgramState& state, const ChartFrameLayout& layout,
                   bool centred);

// The legend row: the system date and the key of each shown curve. Nothing on
// an adapter without a legend. Leaves the text colour at LegendTextColour.
void DrawLegend(Console& console, const ProgramState& state, const ChartFrameLayout& layout);

// The first date label, and a vertical line with its label at every change
// of month and of year from PeriodStart to AxisEnd. Failure 9 for a row
// beyond the well table.
void DrawDateAxis(Console& console, const ProgramState& state, const ChartFrameLayout& layout,
                  ChartKind kind, float top);

// Keeps the frame as WELLRUN.PNG in the current directory (a frame that
// cannot be written does not stop the chart: the chart says so at its image
// notice place), waits for a key and returns to the 80 x 25 text screen.
void CloseChart(Console& console, const ChartFrameLayout& layout);

}  // namespace wellrun
