// `--fit STREAM` of the chart job: the fitted decline curve of a stream laid
// over the chart as one of its overlays, fitted with the fit's own options
// (`--model`, `--dmin`, `--limit`, `--readings`, `--robust`, ...) over its
// own window (`--fit-from`, `--fit-to`; the chart's window by default), so
// that the decline segment is fitted and the whole history shown.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/ChartRequest.h"
#include "decline/DeclineAnalysis.h"
#include "jobs/JobOptions.h"

namespace wellrun {

// How every curve of a chart is fitted.
struct ChartFitSettings {
  DeclineOptions decline;
  // The fit's window by its first and last date, matched as --from and --to
  // are; none: that end of the chart's window.
  std::optional<std::string> from;
  std::optional<std::string> to;
};

// The options that set them.
std::vector<JobOption> ChartFitOptions(ChartFitSettings& settings);

// Adds the stream's fitted curve to the chart's overlays, fitted as the
// settings say when the chart is drawn. Returns what is wrong with the word,
// empty when it is good. A curve that cannot be fitted leaves the chart as
// it is, with a note saying why.
std::string TakeFittedCurve(ChartRequest& chart, std::string_view stream,
                            std::shared_ptr<const ChartFitSettings> settings);

}  // namespace wellrun
