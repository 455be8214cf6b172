// What one chart of a chart job looks like: every choice of the chart
// dialogue, the date in its legend, its enlargement, and drawings laid over
// the finished chart before its image is written.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "charts/ChartLayouts.h"
#include "console/Console.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"

namespace wellrun {

struct ChartRequest;

// Something drawn over a finished chart (such as a fitted curve), in the
// chart's own world window, before its image is written. Returns a note for
// the user when it could not be drawn (why), empty when it was.
using ChartOverlay = std::function<std::string(Console& console, const ProgramState& state,
                                               const ChartRequest& request)>;

struct ChartRequest {
  ChartKind kind = ChartKind::Logarithmic;
  Adapter adapter = Adapter::Vga;
  std::string company;
  // The appearance fields: shown curves, background, grid line style,
  // monthly dates and lines. The time window fields are set per well.
  GraphSettings looks;
  // The time window by its first and last date, matched as the dialogue
  // matches typed dates; none keeps that end of the whole well.
  std::optional<std::string> from;
  std::optional<std::string> to;
  // The forecast range: the shown rows take this percentage of the axis.
  std::optional<float> forecast;
  std::string date;  // the legend's system date, MM-DD-YYYY
  int scale = 1;     // each pixel drawn as scale x scale pixels in the image
  std::vector<ChartOverlay> overlays;
};

}  // namespace wellrun
