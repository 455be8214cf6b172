// wellrun import: a spreadsheet export turned into well files in the
// program's own format, one well or one file per well, with the columns,
// dates, numbers and units read as the summary says; rows that cannot be
// taken are reported by reason, and nothing is written while one is bad
// unless bad rows may be left out.
#pragma once

#include <string>
#include <vector>

#include "imports/ImportRequest.h"
#include "jobs/JobOptions.h"
#include "jobs/JobStreams.h"

namespace wellrun {

std::vector<JobOption> ImportJobOptions(ImportJobRequest& request);

// Runs `wellrun import` with the arguments after the job's name.
int RunImportJob(const std::vector<std::string>& arguments, const JobStreams& streams);

}  // namespace wellrun
