// What `wellrun import` is asked to do: where the wells go, which columns
// hold what, how dates, numbers and units are read, and what the wells hold.
#pragma once

#include <optional>
#include <string>

#include "exports/SpreadsheetColumns.h"
#include "exports/SpreadsheetDates.h"
#include "exports/SpreadsheetNumbers.h"
#include "exports/SpreadsheetUnits.h"

namespace wellrun {

struct ImportJobRequest {
  std::string output;               // -o: the one well file to write, an 8.3 name ending in .TXT
  std::string outDir;               // --out-dir: the directory of one well file per well
  ColumnRequest columns;            // --columns, --well-column, --uptime
  std::optional<bool> uptimeHours;  // --uptime COLUMN:hours or :days; else by its header
  DateOrder dateOrder = DateOrder::Unknown;    // --date-order, when the data does not say
  DecimalMark decimal = DecimalMark::Unknown;  // --decimal, when the numbers do not say
  UnitSystem units = UnitSystem::AsExported;   // --units
  bool monthly = false;                        // --monthly: one row per calendar month
  bool perDay = false;                         // --per-day: volumes divided by their days
  bool skipBad = false;  // --skip-bad: the good rows written without the bad ones
};

}  // namespace wellrun
