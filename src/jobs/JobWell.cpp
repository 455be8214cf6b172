/*
 * Loads a well file into a ProgramState and turns the dates of --from and --to into row numbers of
 * its table. StateOfWellAt reads the file and moves its rows into a new state. It sets the count,
 * largest reading and shown name before ShowWholeWell sets the view. FirstRowFrom and LastRowTo
 * scan rows 1 to RecordCount, comparing each row's period with the option's day, and throw with
 * the well's span when no row qualifies. OptionDateProblem is the check an option runs when it is
 * read, so that the later reads of the same text expect it to parse.
 */
#include "jobs/JobWell.h"

#include <memory>
#include <optional>

#include "base/Ascii.h"
#include "base/EscapedText.h"
#include "base/Failure.h"
#include "base/Rounding.h"
#include "exports/SpreadsheetDates.h"
#include "files/HostPath.h"
#include "files/ShortFileName.h"
#include "formats/WellDate.h"
#include "model/WellFile.h"

namespace wellrun {

namespace {

// resize both pads and cuts to this width, so a base of any length fills exactly eight characters
// before the dot.
constexpr std::size_t PickerBaseWidth = 8;

}  // namespace

std::string ShownWellName(std::string_view path) {
  const std::string_view name = SplitHostPath(path).name;
  const std::optional<ShortName> shortName = SplitShortName(name);
  if (!shortName || shortName->extension.empty()) return std::string(name);
  std::string shown = UpperCase(shortName->base);
  shown.resize(PickerBaseWidth, ' ');
  return shown + "." + UpperCase(shortName->extension);
}

std::string WellBaseName(std::string_view path) {
  const std::string_view name = SplitHostPath(path).name;
  const std::size_t dot = name.rfind('.');
  // Only the last dot counts, so a.b.txt gives a.b; a dot at position 0 (.well) is not taken as an
  // extension, and the whole name is kept.
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

std::unique_ptr<ProgramState> StateOfWellAt(const std::string& path) {
  auto content = std::make_unique<WellFileContent>();
  ReadWellFileAt(path, *content);
  // The state takes the table the file was read into, which holds the
  // file's rows and nothing after them.
  auto state = std::make_unique<ProgramState>(std::move(content->rows));
  state->RecordCount = content->recordCount;
  state->MaxReading = content->maxReading;
  state->WorkingFileName = ShownWellName(path);
  ShowWholeWell(*state);
  return state;
}

namespace {

// The well's first and last date, as it holds them.
std::string WellSpan(const ProgramState& state) {
  // Rows are numbered from 1, so WellTable[1] is the first reading and WellTable[count] the last.
  const int count = ToWhole(state.RecordCount);
  if (count < 1) return "the well holds no reading";
  return "the well runs from " + EscapedExcerpt(state.WellTable[1].date) + " to " +
         EscapedExcerpt(state.WellTable[count].date);
}

// A date that does not read gives a default-constructed WellDate through value_or rather than a
// failure.
WellDate OptionDate(const std::string& date) {
  // The options were checked when they were read.
  return ReadSheetDate(date, DateOrder::Unknown).value_or(WellDate{});
}

}  // namespace

float FirstRowFrom(const ProgramState& state, const std::string& date, const char* option) {
  const long from = OptionDate(date).FirstDay();
  const int count = ToWhole(state.RecordCount);
  // The forward scan returns the earliest row whose period reaches the day. For --from 2014-04 the
  // day is April 1, so a monthly row dated in March, ending March 31, is passed over and an April
  // row is taken.
  for (int row = 1; row <= count; ++row) {
    const std::optional<WellDate> period = ReadWellDate(state.WellTable[row].date);
    if (period && period->LastDay() >= from) return static_cast<float>(row);
  }
  throw Failure{FailureCode::IllegalFunctionCall, std::string(option) + " " + EscapedExcerpt(date) +
                                                      " is after the well's last reading; " +
                                                      WellSpan(state)};
}

float LastRowTo(const ProgramState& state, const std::string& date, const char* option) {
  const long to = OptionDate(date).LastDay();
  // Scanning backward returns the latest row whose period has begun by the day, mirroring
  // FirstRowFrom.
  for (int row = ToWhole(state.RecordCount); row >= 1; --row) {
    const std::optional<WellDate> period = ReadWellDate(state.WellTable[row].date);
    if (period && period->FirstDay() <= to) return static_cast<float>(row);
  }
  throw Failure{FailureCode::IllegalFunctionCall, std::string(option) + " " + EscapedExcerpt(date) +
                                                      " is before the well's first reading; " +
                                                      WellSpan(state)};
}

std::string OptionDateProblem(std::string_view value) {
  if (ReadSheetDate(value, DateOrder::Unknown)) return {};
  return "expected a date such as 2014-04-07, 4/7/2014, 07-Apr-14, 2014-04 or Apr-14";
}

}  // namespace wellrun
