// wellrun list: the listing of one well on standard output, as the printer
// receives it from the listing's P key, or as CSV rows for a spreadsheet.
#pragma once

#include <string>
#include <vector>

#include "jobs/JobOptions.h"
#include "jobs/JobStreams.h"
#include "model/ProgramState.h"

namespace wellrun {

// One CSV row per reading of the loaded well: a header
// "date,pressure,gas,oil,water,gor", then the date (quoted) and the numbers
// in the well file's own number form, CR LF line ends, no totals. Control
// bytes of a date are written as the printer writes them.
std::string ListingCsv(const ProgramState& state);

// The list job's options, each taking its value into the request.
struct ListJobRequest {
  bool csv = false;
  std::string date;  // empty: today
};
std::vector<JobOption> ListJobOptions(ListJobRequest& request);

// Runs `wellrun list` with the arguments after the job's name.
int RunListJob(const std::vector<std::string>& arguments, const JobStreams& streams);

}  // namespace wellrun
