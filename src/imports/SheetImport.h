// A spreadsheet export read into well files: the columns found by meaning,
// the order of day and month and the decimal mark learnt from the data in a
// first pass, the rows read, checked and gathered per well in a second;
// what was taken and what was not said in a few lines. Rows are streamed,
// so memory holds at most the 2001 rows of each well, never the file.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ByteSource.h"
#include "imports/BadRowReport.h"
#include "imports/ImportRequest.h"
#include "imports/ImportedWellRows.h"

namespace wellrun {

struct ImportedWell {
  std::string name;       // as the export names it; empty for the one well of -o
  WellFileBytes bytes;    // its well file
  bool produced = false;  // a volume other than 0 in some row
};

struct ImportOutcome {
  std::vector<std::string> notes;  // the columns taken, how dates and numbers were read, counts
  BadRowReport bad;
  std::array<bool, 3> streams{};  // gas, oil and water have a column
  std::vector<ImportedWell> wells;
  std::string problem;  // what stops the import as a whole; empty when nothing
};

// Opens the export for one pass (it is read twice).
using SheetOpener = std::function<std::unique_ptr<ByteSource>()>;

// Reads the export as the request says; writes nothing.
ImportOutcome ImportSheet(const SheetOpener& open, const ImportJobRequest& request);
ImportOutcome ImportSpreadsheet(std::string_view bytes, const ImportJobRequest& request);

}  // namespace wellrun
