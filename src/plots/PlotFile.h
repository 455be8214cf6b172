// A plot written to a file: PNG, SVG or PDF as the file's extension says,
// drawn at a size in pixels (points for a PDF), each file appearing whole or
// not at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Failure.h"
#include "files/AtomicWrite.h"
#include "plots/PlotModel.h"

namespace wellrun {

enum class PlotFormat { Png, Svg, Pdf };

// The format an output's extension names (".png", ".svg", ".pdf", in any
// case); nothing for any other.
std::optional<PlotFormat> PlotFormatOf(std::string_view path);

// "png", "svg", "pdf".
const char* PlotFormatName(PlotFormat format);

struct PlotSize {
  int width = 960;
  int height = 600;
};

// The plot's bytes in the format. A drawing cairo cannot finish is failure
// 7 (out of memory) or 5 with cairo's words for it.
std::string RenderPlot(const Plot& plot, PlotFormat format, PlotSize size);

// Writes the plot to hostPath in the format its extension names (beside it,
// then renamed over it). Returns the failure with its detail, code 0 when
// written. Never throws.
Failure WritePlotFile(const std::string& hostPath, const Plot& plot, PlotSize size,
                      Durability durability);

}  // namespace wellrun
