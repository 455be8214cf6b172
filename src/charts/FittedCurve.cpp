#include "charts/FittedCurve.h"

#include <cmath>
#include <cstdint>

#include "base/Rounding.h"
#include "charts/ChartLayouts.h"
#include "charts/ForecastRange.h"
#include "decline/DeclineAnalysis.h"
#include "decline/ProductionPeriod.h"
#include "graphics/PixelMapping.h"

namespace wellrun {

namespace {

// Dashes of eight pixels with gaps of eight, running on along the curve.
constexpr std::uint16_t FittedCurveMask = 0xFF00;

int StreamColour(const CurveColours& colours, Stream stream) {
  switch (stream) {
    case Stream::Gas: return colours.gas;
    case Stream::Oil: return colours.oil;
    case Stream::Water: return colours.water;
  }
  return colours.gas;
}

// The mask turned so that its first pixel takes bit `phase` of the pattern.
std::uint16_t MaskFromPhase(std::uint16_t mask, int phase) {
  return static_cast<std::uint16_t>((mask << phase) | (mask >> ((16 - phase) & 15)));
}

}  // namespace

std::string DrawFittedCurve(Console& console, const ProgramState& state,
                            const ChartRequest& request, DeclineOptions options) {
  const GraphSettings& graph = state.GraphSettings;
  if (options.firstRow == 0) options.firstRow = ToWhole(graph.PeriodStart);
  if (options.lastRow == 0) options.lastRow = ToWhole(graph.PeriodEnd);
  options.range.samples = 0;  // the curve alone is drawn
  const DeclineAnalysis analysis = AnalyseDecline(state.WellTable, state.RecordCount, options);
  if (analysis.verdict != FitVerdict::Fitted) return analysis.reason;
  const Stream stream = options.stream;
  const DeclineCurve& curve = analysis.fit.curve;
  const bool linear = request.kind == ChartKind::Linear;
  const int colour = StreamColour(linear ? LinearChartLayoutFor(request.adapter).curves
                                         : LogChartLayoutFor(request.adapter).curves,
                                  stream);
  const Graphics& surface = console.Surface();
  if (!surface.Viewport() || !surface.Window()) return {};
  const PixelMapping pixels(*surface.Viewport(), *surface.Window());

  // Segments from row to row; a row without a readable date, or before the
  // fit's start, breaks the curve. The dash pattern runs on across segments.
  struct Point {
    float x, y;
  };
  std::optional<Point> previous;
  int phase = 0;
  // From the fit's first row or the chart's, whichever is later, to the
  // axis's end; the curve ends with the forecast.
  const int lastRow = ToWhole(graph.AxisEnd);
  const double stop = analysis.forecast.stopTime;
  for (int row = std::max(options.firstRow, ToWhole(graph.PeriodStart)); row <= lastRow; ++row) {
    const std::optional<ProductionPeriod> period = ReadProductionPeriod(AxisDate(state, row));
    const double start =
        period ? static_cast<double>(period->firstDay - analysis.history.originDay) / DaysPerYear
               : -1;
    if (start >= stop) break;
    if (!period || start < 0) {
      previous.reset();
      continue;
    }
    const double volume =
        curve.Cumulative(start + period->days / DaysPerYear) - curve.Cumulative(start);
    const double reading =
        options.readings == ReadingKind::Volumes ? volume : volume / period->days;
    const Point point{static_cast<float>(row),
                      static_cast<float>(linear ? reading : std::log(reading))};
    if (previous) {
      console.Line(previous->x, previous->y, point.x, point.y, colour,
                   MaskFromPhase(FittedCurveMask, phase));
      const double across =
          std::abs(std::nearbyint(pixels.X(point.x)) - std::nearbyint(pixels.X(previous->x)));
      const double down =
          std::abs(std::nearbyint(pixels.Y(point.y)) - std::nearbyint(pixels.Y(previous->y)));
      if (std::isfinite(across) && std::isfinite(down)) {
        phase = static_cast<int>(std::fmod(phase + std::max(across, down), 16.0));
      }
    }
    previous = point;
  }
  return {};
}

}  // namespace wellrun
