// The two passes of an import over an export (see SheetImport.h), for the
// files that hold them: the passes and the rows (SheetImport.cpp) and the
// summary of what was taken and how it was read (ImportSummary.cpp).
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/EscapedText.h"
#include "exports/SpreadsheetText.h"
#include "imports/SheetImport.h"

namespace wellrun::sheetimport {

constexpr std::size_t StreamCount = 3;  // gas, oil, water
constexpr std::size_t NegativesShown = 3;
constexpr std::size_t WellsShown = 10;
// The distinct names kept of a column that may name wells, to list them.
constexpr std::size_t WellNamesKept = 1000;

inline WellItem StreamItem(std::size_t stream) { return static_cast<WellItem>(stream + 2); }
inline std::string ItemName(WellItem item) {
  return std::string(WellItemNames[static_cast<std::size_t>(item)]);
}

inline std::string Escaped(std::string_view text) { return EscapedExcerpt(text); }
inline std::string Quoted(std::string_view text) { return "\"" + Escaped(text) + "\""; }

// A date no reader can take the wrong way: "7 Apr 2014", or "Apr 2014".
inline std::string DateInWords(const WellDate& date) {
  constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string month =
      std::string(Months[date.first.month - 1]) + " " + std::to_string(date.first.year);
  return date.monthly ? month : std::to_string(date.first.day) + " " + month;
}

inline std::string Plural(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Where something was first seen: its line and text.
struct Seen {
  int line = 0;
  std::string text;
  explicit operator bool() const { return line > 0; }
  void Note(int at, std::string_view value) {
    if (line == 0) {
      line = at;
      text = std::string(value);
    }
  }
};

// What the first pass learns of the data.
struct Survey {
  Seen dayFirst;    // a date whose first number can only be a day
  Seen monthFirst;  // one whose second can only be a day
  Seen depends;     // a date that reads differently in the two orders
  Seen comma;       // a number that shows a decimal comma
  Seen point;       // and a decimal point
  // Whether every date names a month or its first day, in each order.
  std::array<bool, 3> firsts = {true, true, true};
  std::vector<std::pair<std::size_t, std::set<std::string>>> wellNames;
  unsigned long long bytes = 0;
};

inline const std::string& FieldAt(const SheetLine& line, std::size_t column) {
  static const std::string none;
  return column < line.fields.size() ? line.fields[column] : none;
}

class SheetImport {
 public:
  SheetImport(const SheetOpener& open, const ImportJobRequest& request)
      : open_(open), request_(request) {}

  ImportOutcome Run();

 private:
  bool MapHeader(SheetLine& first);
  bool LearnUnits();
  void SurveyRow(const SheetLine& line);
  bool Decide();
  void TakeRow(const SheetLine& line);
  void LeaveOut(const SheetLine& line, std::string_view reason, std::string_view example);
  bool ReadValue(const SheetLine& line, WellItem item, double& value);
  void Finish();
  void SayColumns();
  void SayHowRead();
  std::string ColumnName(std::size_t column) const;

  const SheetOpener& open_;
  const ImportJobRequest& request_;
  ImportOutcome out_;
  ColumnMap map_;
  std::vector<std::string> header_;
  char delimiter_ = ',';
  Survey survey_;
  DateOrder order_ = DateOrder::Unknown;
  DecimalMark mark_ = DecimalMark::Unknown;
  bool monthRows_ = false;
  bool uptimeHours_ = false;
  std::array<ColumnMeaning, 5> meanings_{};
  std::array<UnitChange, 5> units_{};
  WellShape shape_;
  std::size_t needed_ = 0;  // the items a row needs for its mapped columns
  // Counts of the rows taken.
  std::array<std::size_t, 5> empty_{};
  std::array<std::size_t, StreamCount> negative_{};
  std::array<std::vector<std::string>, StreamCount> negativeDates_;
  Seen resolvedByMark_;  // a number read by the file's decimal mark
  Seen firstDate;
  std::string firstDateRead_;
  // The wells, in the order the file first names them.
  std::vector<std::string> wellNames_;
  std::vector<ImportedWellRows> wells_;
  std::unordered_map<std::string, std::size_t> wellIndex_;
};

}  // namespace wellrun::sheetimport
