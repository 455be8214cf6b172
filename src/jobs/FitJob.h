// wellrun fit: decline-curve analysis of one stream of a well, as a report,
// JSON, or for many wells one CSV line each, fitted on every core.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "jobs/JobOptions.h"
#include "jobs/JobStreams.h"
#include "model/ProgramState.h"

namespace wellrun {

// Everything the fit job's command line says.
struct FitJobRequest {
  DeclineOptions decline;
  // The time window by its first and last date, matched as the chart job
  // matches them; none: that end of the whole well.
  std::optional<std::string> from;
  std::optional<std::string> to;
  bool table = false;
  bool json = false;
  bool csv = false;
  // The forecast as CSV rows, month by month or year by year.
  std::optional<ForecastStep> forecastCsv;
  std::string output;  // the file the results go to; empty: standard output
  int threads = 0;     // 0: one per core
};

std::vector<JobOption> FitJobOptions(FitJobRequest& request);

// The analysis of the well loaded in a state, over the window the request's
// dates pick (a date no row holds is failure 5 naming it).
DeclineAnalysis AnalyseLoadedWell(const ProgramState& state, const FitJobRequest& request);

// Runs `wellrun fit` with the arguments after the job's name.
int RunFitJob(const std::vector<std::string>& arguments, const JobStreams& streams);

}  // namespace wellrun
