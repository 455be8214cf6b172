// wellrun chart: the chart the interactive program draws, for one well or
// many, without the dialogue, written as PNG files; many wells are drawn in
// parallel.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "charts/ChartRequest.h"
#include "jobs/ChartFitOption.h"
#include "jobs/JobOptions.h"
#include "jobs/JobStreams.h"

namespace wellrun {

// Everything the chart job's command line says.
struct ChartJobRequest {
  ChartRequest chart;
  // How the curves of --fit are fitted (shared with their overlays).
  std::shared_ptr<ChartFitSettings> fit = std::make_shared<ChartFitSettings>();
  std::optional<Adapter> adapter;      // none: WELLRUN.CNF's card, else VGA
  std::optional<std::string> company;  // none: WELLRUN.CNF's name, else none
  std::optional<std::string> date;     // none: today
  std::string output;                  // -o: the image of the one well
  std::string outDir;                  // --out-dir: one <NAME>.png per well
  int threads = 0;                     // --jobs; 0: one per core
};

// The chart job's options, each taking its value into the request. A new
// option of the chart job is one more entry here.
std::vector<JobOption> ChartJobOptions(ChartJobRequest& request);

// Runs `wellrun chart` with the arguments after the job's name.
int RunChartJob(const std::vector<std::string>& arguments, const JobStreams& streams);

}  // namespace wellrun
