// wellrun import: a spreadsheet export turned into a well file in the
// program's own format, every row it cannot take reported with its line and
// the reason, nothing written unless every row is good (or bad rows may be
// left out).
#pragma once

#include <string>
#include <vector>

#include "jobs/JobOptions.h"
#include "jobs/JobStreams.h"

namespace wellrun {

struct ImportJobRequest {
  std::string output;   // -o: the well file to write, an 8.3 name ending in .TXT
  std::string columns;  // --columns: what each column holds; empty: by the header
  bool skipBad = false;
};

// What a spreadsheet's text comes to as a well file.
struct ImportedWell {
  std::string content;               // the well file's bytes, in the program's format
  std::size_t readings = 0;          // records in content
  bool monthly = false;              // the dates are in the monthly form
  std::vector<std::string> badRows;  // "line N: why", one for each row not taken
  std::string problem;               // what stops the import as a whole; empty when nothing
};

// Reads the spreadsheet's bytes as the request says; writes nothing.
ImportedWell ImportSpreadsheet(std::string_view bytes, const ImportJobRequest& request);

std::vector<JobOption> ImportJobOptions(ImportJobRequest& request);

// Runs `wellrun import` with the arguments after the job's name.
int RunImportJob(const std::vector<std::string>& arguments, const JobStreams& streams);

}  // namespace wellrun
