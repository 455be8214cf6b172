// A well file named on the command line taken into a program state the way
// the well picker and loader take it, so that charts and listings of a job
// show what the interactive program shows for the same file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/ProgramState.h"

namespace wellrun {

// The file name a chart title and a listing show for a well file, as the
// well picker reads it back off its screen: the base name upper-cased and
// padded with blanks to eight characters, a dot and the extension upper-cased
// ("WELL1   .TXT" for wells/well1.txt). A name that is not an 8.3 name (the
// picker never lists one) is shown as it is.
std::string ShownWellName(std::string_view path);

// The base name of the well file at path without its extension, as given
// ("well1" for wells/well1.txt): the name of the chart made of it.
std::string WellBaseName(std::string_view path);

// A program state of its own holding the well file at the host path: its
// rows, record count and largest reading, the shown name, the time window
// over the whole well and all five curves shown. Failures of the read are
// thrown with their detail.
std::unique_ptr<ProgramState> StateOfWellAt(const std::string& path);

// The rows the dates of --from and --to choose (given in any form an export
// writes, see exports/SpreadsheetDates): the first reading whose period ends
// on or after the day --from names (or the first day of the month it names),
// and the last whose period begins on or before the day --to names (or the
// last day of its month). Rows whose dates are none of a well file's forms
// are passed over. A date beyond the well's readings fails the well
// (Failure{5}) with the well's first and last date, naming the option.
float FirstRowFrom(const ProgramState& state, const std::string& date,
                   const char* option = "--from");
float LastRowTo(const ProgramState& state, const std::string& date, const char* option = "--to");

// What is wrong with the value of --from or --to, empty when it is a date.
std::string OptionDateProblem(std::string_view value);

}  // namespace wellrun
