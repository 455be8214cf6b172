// wellrun plot: the plots of one well or many drawn with cairo (rates,
// cumulative volumes, rate against cumulative, ratios), and the plots of many
// wells at once (an overlay, the field's sum, the type curve), written as
// PNG, SVG or PDF files; many wells are read and drawn in parallel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "jobs/JobOptions.h"
#include "jobs/JobStreams.h"
#include "plots/PlotFile.h"
#include "plots/PlotSettings.h"

namespace wellrun {

// Everything the plot job's command line says.
struct PlotJobRequest {
  PlotSettings settings;
  std::optional<std::string> company;  // none: WELLRUN.CNF's name, else none
  // The rows shown and the rows fitted, by their first and last dates as
  // the well holds them; none: that end of the well (of the rows shown).
  std::optional<std::string> from;
  std::optional<std::string> to;
  std::optional<std::string> fitFrom;
  std::optional<std::string> fitTo;
  std::optional<Stream> fit;  // --fit
  DeclineOptions decline;     // the fit's model and limits
  double forecastYears = 5;   // the forecast drawn after the last reading
  PlotSize size;
  std::string output;                   // -o: the one plot
  std::string outDir;                   // --out-dir: one plot per well, or the one plot of many
  PlotFormat format = PlotFormat::Png;  // of the plots named for --out-dir
  bool alignGiven = false;
  bool fieldGiven = false;
  int threads = 0;  // 0: one per core
};

std::vector<JobOption> PlotJobOptions(PlotJobRequest& request);

// The word of a kind on the command line and in file names ("ratecum").
const char* PlotKindWord(PlotKind kind);

// Runs `wellrun plot` with the arguments after the job's name.
int RunPlotJob(const std::vector<std::string>& arguments, const JobStreams& streams);

}  // namespace wellrun
