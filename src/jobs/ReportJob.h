// wellrun report: the HTML report of a field, a folder that works opened
// from the disk: a page with a sortable, filterable table of the wells, the
// field plot and type curve on top and a section per well with its plots
// (SVG files beside the page) and its fit report. Wells are read, fitted and
// drawn in parallel.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "jobs/JobOptions.h"
#include "jobs/JobStreams.h"
#include "plots/StreamUnits.h"

namespace wellrun {

// The report's range of each well's EUR: fewer resampled histories than
// the fit job's (the refits are two thirds of a report's time), so that a
// field of a hundred wells is reported within a second or two on two cores
// even when other work shares them; --samples gives more, and the fit job
// a well's own range from 1000.
inline constexpr int ReportSamples = 50;

struct ReportJobRequest {
  ReportJobRequest() { decline.range.samples = ReportSamples; }

  std::string folder;                  // --html: the report's folder
  DeclineOptions decline;              // the stream fitted, its model, limits and range
  StreamUnits units;                   // --units
  std::optional<std::string> company;  // none: WELLRUN.CNF's name, else none
  int threads = 0;                     // 0: one per core
};

std::vector<JobOption> ReportJobOptions(ReportJobRequest& request);

// Runs `wellrun report` with the arguments after the job's name.
int RunReportJob(const std::vector<std::string>& arguments, const JobStreams& streams);

}  // namespace wellrun
