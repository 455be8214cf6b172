/*
 * Turns a delimited sheet of dated readings into well rows in two passes over the same source. The
 * first pass maps columns from the header, learns units, and surveys every row for date order,
 * decimal mark, monthly dates and well names. Decide settles those, and the second pass reads each
 * row, leaving out bad ones with a reason and tallying their volumes. Finish then writes notes on
 * how the file was read and sizes each well. The opener is called once per pass, and both passes
 * must read the same number of bytes.
 */
#include "jobs/SheetImport.h"

#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <unordered_map>

#include "exports/SpreadsheetText.h"
#include "formats/NumberReading.h"
#include "formats/NumberText.h"
#include "jobs/OutsideText.h"
#include "model/WellTable.h"

namespace wellrun {

namespace {

constexpr std::size_t StreamCount = 3;  // gas, oil, water
constexpr std::size_t NegativesShown = 3;
constexpr std::size_t WellsShown = 10;
// The distinct names kept of a column that may name wells, to list them.
constexpr std::size_t WellNamesKept = 1000;

// Items run date, pressure, gas, oil, water, so stream 0 (gas) is item 2 and stream 2 (water) is
// item 4.
WellItem StreamItem(std::size_t stream) { return static_cast<WellItem>(stream + 2); }
// The item's value indexes WellItemNames, so the enum's order and that table's order must agree.
std::string ItemName(WellItem item) {
  return std::string(WellItemNames[static_cast<std::size_t>(item)]);
}

std::string Escaped(std::string_view text) { return ShownOutsideText(text); }
std::string Quoted(std::string_view text) { return "\"" + Escaped(text) + "\""; }

// A date no reader can take the wrong way: "7 Apr 2014", or "Apr 2014".
std::string DateInWords(const WellDate& date) {
  // Month numbers run from 1: month 4 of 2014 gives "Apr 2014", and a daily date on the 7th gives
  // "7 Apr 2014".
  constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string month =
      std::string(Months[date.first.month - 1]) + " " + std::to_string(date.first.year);
  return date.monthly ? month : std::to_string(date.first.day) + " " + month;
}

std::string Plural(std::size_t count, const char* one, const char* many) {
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
  // For each column that may name wells, its distinct names, at most WellNamesKept of them; being
  // a set, they list in sorted order.
  std::vector<std::pair<std::size_t, std::set<std::string>>> wellNames;
  // The bytes the first pass read, compared with the second pass to catch a file that changed
  // between the two.
  unsigned long long bytes = 0;
};

// A column past the line's end reads as an empty field, the same as a field left empty.
const std::string& FieldAt(const SheetLine& line, std::size_t column) {
  static const std::string none;
  return column < line.fields.size() ? line.fields[column] : none;
}

// Each instance does one import. Run uses the members in order: the first pass fills survey_,
// Decide fixes order_ and mark_, and the second pass fills the counts and the wells.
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
  std::string ColumnName(std::size_t column) const;

  const SheetOpener& open_;
  const ImportJobRequest& request_;
  ImportOutcome out_;
  ColumnMap map_;
  std::vector<std::string> header_;
  // Set from the first pass's reader; a comma here lets Decide choose a point as the decimal mark.
  char delimiter_ = ',';
  Survey survey_;
  DateOrder order_ = DateOrder::Unknown;
  DecimalMark mark_ = DecimalMark::Unknown;
  bool monthRows_ = false;
  bool uptimeHours_ = false;
  // Indexed by WellItem, like units_ and empty_; filled only for columns the header covers.
  std::array<ColumnMeaning, 5> meanings_{};
  std::array<UnitChange, 5> units_{};
  WellShape shape_;
  std::size_t needed_ = 0;  // the items a row needs for its mapped columns
  // Counts of the rows taken.
  std::array<std::size_t, 5> empty_{};
  std::array<std::size_t, StreamCount> negative_{};
  std::array<std::vector<std::string>, StreamCount> negativeDates_;
  Seen resolvedByMark_;  // a number read by the file's decimal mark
  // The first row taken, shown together with firstDateRead_ in the notes.
  Seen firstDate;
  std::string firstDateRead_;
  // The wells, in the order the file first names them.
  std::vector<std::string> wellNames_;
  // wellNames_, wells_ and the indices in wellIndex_ grow together, so a well's name and its rows
  // share one index.
  std::vector<ImportedWellRows> wells_;
  std::unordered_map<std::string, std::size_t> wellIndex_;
};

// With a header, column 2 named Gas gives "Gas (column 3)"; without one, or past the header's end,
// it gives just "column 3".
std::string SheetImport::ColumnName(std::size_t column) const {
  const std::string position = "column " + std::to_string(column + 1);
  if (column >= header_.size()) return position;
  return Escaped(header_[column]) + " (" + position + ")";
}

// The first line is a header only if it read without a problem and looks like one; MapColumns then
// maps by the header's names, and otherwise by position. needed_ ends as one past the largest
// mapped column: date 0, gas 2 and uptime 6 need 7 items.
bool SheetImport::MapHeader(SheetLine& first) {
  const bool header = first.problem.empty() && IsHeaderRow(first.fields);
  if (header) header_ = first.fields;
  out_.problem = MapColumns(header ? &header_ : nullptr, request_.columns, map_);
  if (!out_.problem.empty()) {
    if (header) out_.problem = "line " + std::to_string(first.number) + ": " + out_.problem;
    return false;
  }
  for (const ItemColumn& item : map_.items) {
    if (item.column) needed_ = std::max(needed_, *item.column + 1);
  }
  if (map_.well) needed_ = std::max(needed_, *map_.well + 1);
  if (map_.uptime) needed_ = std::max(needed_, *map_.uptime + 1);
  // Wells are looked for only when there is a header and no --well-column was given; the rows of
  // these columns are then surveyed for distinct names.
  if (map_.header && request_.columns.wellColumn.empty()) {
    for (const std::size_t column : WellNameColumns(header_)) {
      survey_.wellNames.emplace_back(column, std::set<std::string>{});
    }
  }
  return true;
}

// Takes each mapped column's meaning from its header name, and the unit it is converted to; the
// date has a meaning but no unit change.
bool SheetImport::LearnUnits() {
  for (std::size_t i = 0; i < map_.items.size(); ++i) {
    const std::optional<std::size_t> column = map_.items[i].column;
    if (!column || *column >= header_.size()) continue;
    meanings_[i] = MeaningOf(header_[*column]);
    const auto item = static_cast<WellItem>(i);
    if (item == WellItem::Date) continue;
    units_[i] = ConvertedUnit(meanings_[i].unit, item == WellItem::Gas, request_.units);
  }
  // Starts at item 1, skipping the date: with --units field or metric, every mapped number column
  // must have a unit in its header, or the import stops, since there is nothing to convert from.
  for (std::size_t i = 1; i < map_.items.size(); ++i) {
    const std::optional<std::size_t> column = map_.items[i].column;
    if (!column || request_.units == UnitSystem::AsExported || meanings_[i].unit != Unit::None) {
      continue;
    }
    out_.problem =
        std::string(request_.units == UnitSystem::Field ? "--units field" : "--units metric") +
        ": the header gives no unit for " + ItemName(static_cast<WellItem>(i)) + " (" +
        ColumnName(*column) + ")";
    return false;
  }
  for (std::size_t s = 0; s < StreamCount; ++s) {
    const std::size_t item = s + 2;
    // A stream is stored as rates when --per-day asks for it or its header says rates.
    shape_.asRates[s] = request_.perDay || meanings_[item].rates;
    out_.streams[s] = map_.items[item].column.has_value();
  }
  shape_.monthly = request_.monthly;
  if (map_.uptime) {
    shape_.byProducingDays = true;
    // Hours or days from the request win over the header's; with neither, the import stops rather
    // than guess a factor of 24.
    std::optional<bool> hours = request_.uptimeHours;
    if (!hours && *map_.uptime < header_.size()) hours = MeaningOf(header_[*map_.uptime]).hours;
    if (!hours) {
      out_.problem = "--uptime: " + ColumnName(*map_.uptime) +
                     " says neither hours nor days; give --uptime " + request_.columns.uptime +
                     ":hours or :days";
      return false;
    }
    uptimeHours_ = *hours;
  }
  return true;
}

// Rows that read with a problem are skipped here and left for the second pass to report. Needs the
// date mapped, because its column is used without a check.
void SheetImport::SurveyRow(const SheetLine& line) {
  if (!line.problem.empty()) return;
  const std::string& date = FieldAt(line, *map_.Of(WellItem::Date).column);
  const OrderFacts facts = OrderFactsOf(date);
  if (facts.shows == DateOrder::DayFirst) survey_.dayFirst.Note(line.number, date);
  if (facts.shows == DateOrder::MonthFirst) survey_.monthFirst.Note(line.number, date);
  if (facts.depends) survey_.depends.Note(line.number, date);
  // Whether the dates are all months or firsts, in each order (one reading
  // serves all three when the order makes no difference).
  constexpr DateOrder Orders[] = {DateOrder::DayFirst, DateOrder::MonthFirst, DateOrder::Unknown};
  std::optional<WellDate> read;
  // The date is read day first; only when its reading depends on the order is it read again month
  // first and with no order. A date that does not read leaves the flags as they were, so firsts is
  // cleared only by a date that reads and is neither a month nor its first day.
  for (std::size_t i = 0; i < 3; ++i) {
    if (i == 0 || facts.depends) read = ReadSheetDate(date, Orders[i]);
    if (read && !FitsMonthlyText(*read)) survey_.firsts[i] = false;
  }
  // Notes the first field, in any number column or the uptime column, whose own text shows a comma
  // or a point as decimal mark; the date is not looked at.
  const auto look = [&](std::optional<std::size_t> column) {
    if (!column) return;
    const std::string& field = FieldAt(line, *column);
    const DecimalMark mark = MarkShownBy(field);
    if (mark == DecimalMark::Comma) survey_.comma.Note(line.number, field);
    if (mark == DecimalMark::Point) survey_.point.Note(line.number, field);
  };
  for (std::size_t i = 1; i < map_.items.size(); ++i) look(map_.items[i].column);
  look(map_.uptime);
  for (auto& [column, names] : survey_.wellNames) {
    const std::string& name = FieldAt(line, column);
    // Once a column holds WellNamesKept names no more are added, so a full set stands for that
    // many names or more.
    if (!name.empty() && names.size() < WellNamesKept) names.insert(name);
  }
}

bool SheetImport::Decide() {
  // The order of day and month: from the data, else as asked, else the form's usual one.
  if (survey_.dayFirst && survey_.monthFirst) {
    // Two dates that each fix a different order cannot both be right, so the import stops and
    // names both.
    out_.problem =
        "the dates disagree on the order of day and month: " + Quoted(survey_.dayFirst.text) +
        " on line " + std::to_string(survey_.dayFirst.line) + " is day first, " +
        Quoted(survey_.monthFirst.text) + " on line " + std::to_string(survey_.monthFirst.line) +
        " month first";
    return false;
  }
  const Seen& shown = survey_.dayFirst ? survey_.dayFirst : survey_.monthFirst;
  if (shown) {
    order_ = survey_.dayFirst ? DateOrder::DayFirst : DateOrder::MonthFirst;
  } else {
    order_ = request_.dateOrder;
  }
  // Takes the firsts flag of the order chosen; DateOrder::Unknown, and any order other than the
  // two, use index 2.
  monthRows_ = survey_.firsts[order_ == DateOrder::DayFirst     ? 0
                              : order_ == DateOrder::MonthFirst ? 1
                                                                : 2];
  // The decimal mark: as asked, else from the numbers, else a point where
  // commas delimit the items (no unquoted number there can hold a comma).
  if (request_.decimal != DecimalMark::Unknown) {
    mark_ = request_.decimal;
  } else if (survey_.comma && !survey_.point) {
    mark_ = DecimalMark::Comma;
  } else if (survey_.point && !survey_.comma) {
    mark_ = DecimalMark::Point;
  } else if (!survey_.point && !survey_.comma && delimiter_ == ',') {
    mark_ = DecimalMark::Point;
  }
  // Many wells in one file need --well-column.
  for (const auto& [column, names] : survey_.wellNames) {
    // A column with a single name is one well and is fine; the first column with two or more names
    // stops the import, listing up to ten names in sorted order.
    if (names.size() < 2) continue;
    std::string list;
    std::size_t listed = 0;
    for (const std::string& name : names) {
      if (listed == WellsShown) break;
      list += (listed++ == 0 ? "" : ", ") + Escaped(name);
    }
    if (names.size() > WellsShown) {
      // A set holding exactly WellNamesKept names hit the cap, so the count is given as more than
      // 999; 25 names give the first ten and "and 15 more".
      list += names.size() == WellNamesKept
                  ? " and more"
                  : " and " + std::to_string(names.size() - WellsShown) + " more";
    }
    // --well-column is shown with the column's header text, or with its 1-based number when that
    // header cell is empty.
    const std::string reference =
        header_[column].empty() ? std::to_string(column + 1) : Escaped(header_[column]);
    out_.problem = "the file holds " +
                   (names.size() == WellNamesKept ? "more than " + std::to_string(WellNamesKept - 1)
                                                  : std::to_string(names.size())) +
                   " wells in " + ColumnName(column) + ": " + list +
                   "; write one well file each with --well-column " + reference + " --out-dir DIR";
    return false;
  }
  return true;
}

// Returns false only after LeaveOut has recorded the row; value is 0 for an unmapped column or an
// empty field, and an empty field is also counted in empty_.
bool SheetImport::ReadValue(const SheetLine& line, WellItem item, double& value) {
  const auto i = static_cast<std::size_t>(item);
  value = 0;
  const std::optional<std::size_t> column = map_.items[i].column;
  if (!column) return true;
  const std::string& field = FieldAt(line, *column);
  if (field.empty()) {
    ++empty_[i];
    return true;
  }
  const std::string name = ItemName(item);
  switch (ReadSheetNumber(field, mark_, value)) {
    case NumberProblem::None: break;
    case NumberProblem::NotANumber:
      LeaveOut(line, name + " is not a number", Quoted(field));
      return false;
    case NumberProblem::Ambiguous:
      LeaveOut(line,
               name +
                   " may be read two ways, and no number of the file shows its decimal mark "
                   "(--decimal point or comma says it)",
               Quoted(field));
      return false;
    case NumberProblem::TooLarge:
      LeaveOut(line,
               name + " is beyond the largest reading a well file holds (" +
                   NumberText(std::numeric_limits<float>::max()) + ")",
               Quoted(field));
      return false;
  }
  // Keeps the first number that holds a point or comma and read even though its own text shows no
  // mark, so Finish can say how the file's mark settled it.
  if (!resolvedByMark_ && MarkShownBy(field) == DecimalMark::Unknown &&
      field.find_first_of(".,") != std::string::npos) {
    resolvedByMark_.Note(line.number, field);
  }
  // The unit change comes before the overflow check, so a reading that fits as read can still be
  // left out once converted.
  value *= units_[i].factor;
  if (OverflowsFloat(value)) {
    LeaveOut(line,
             name + " in " + std::string(UnitName(units_[i].to)) +
                 " is beyond the largest reading a well file holds",
             Quoted(field));
    return false;
  }
  return true;
}

// Adds the row to the bad rows, then what it held of each stream: volumes that read count by their
// size, and a field that cannot be trusted counts as unreadable, so the notes can tell how much
// production was left out.
void SheetImport::LeaveOut(const SheetLine& line, std::string_view reason,
                           std::string_view example) {
  out_.bad.Add(line.number, reason, example);
  // The volumes the row held, as far as they can be read.
  for (std::size_t s = 0; s < StreamCount; ++s) {
    const std::optional<std::size_t> column = map_.items[s + 2].column;
    if (!column) continue;
    double volume = 0;
    // With a header, a line longer than the header's width may have every later field moved, so
    // its volumes are not believed.
    const bool shifted = map_.header && line.fields.size() > map_.width;
    if (!line.problem.empty() || shifted || *column >= line.fields.size()) {
      out_.bad.Unreadable(s);
    } else if (line.fields[*column].empty()) {
      continue;
    } else if (ReadSheetNumber(line.fields[*column], mark_, volume) == NumberProblem::None) {
      out_.bad.LeftOut(s, std::abs(volume));
    } else {
      out_.bad.Unreadable(s);
    }
  }
}

// Checks run in order, and each failure ends the row with LeaveOut: line problem, width, extra
// items, too few items, well name, date, the four readings, uptime. Only a row that passes all of
// them reaches a well.
void SheetImport::TakeRow(const SheetLine& line) {
  if (!line.problem.empty()) return LeaveOut(line, line.problem, "");
  const std::size_t count = line.fields.size();
  if (map_.exactWidth && count != map_.width) {
    return LeaveOut(line,
                    "not 5 items (date, pressure, gas, oil, water; a header row or --columns "
                    "names other columns)",
                    Plural(count, "item", "items"));
  }
  // Trailing items past the header's width are allowed when all of them are empty.
  if (map_.header && count > map_.width) {
    bool extras = false;
    for (std::size_t i = map_.width; i < count; ++i) extras = extras || !line.fields[i].empty();
    if (extras) {
      return LeaveOut(line,
                      "more items than the header's " + std::to_string(map_.width) +
                          " (an unquoted thousands separator such as 1,450 moves every later "
                          "item)",
                      Plural(count, "item", "items"));
    }
  }
  // After this check every mapped column lies within the line, so the fields below are indexed
  // directly.
  if (count < needed_) {
    return LeaveOut(line, "fewer items than the columns need (" + std::to_string(needed_) + ")",
                    Plural(count, "item", "items"));
  }
  std::string wellName;
  // Without a well column wellName stays empty, and every row goes to one well.
  if (map_.well) {
    wellName = line.fields[*map_.well];
    if (wellName.empty()) return LeaveOut(line, "no well name in " + ColumnName(*map_.well), "");
  }
  const std::string& dateField = line.fields[*map_.Of(WellItem::Date).column];
  std::optional<WellDate> date = ReadSheetDate(dateField, order_);
  if (!date) {
    return LeaveOut(line,
                    dateField.empty() ? "the date is empty" : "the date is none of the forms known",
                    dateField.empty() ? "" : Quoted(dateField));
  }
  // When the survey found every date to be a month or its first day, each row's date is taken as a
  // month.
  if (monthRows_) date->monthly = true;
  TakenReadings row;
  row.date = *date;
  row.days = date->Days();
  double reading[5] = {};
  // Items 1 to 4 are pressure and then the three streams; the first that fails ends the row,
  // ReadValue having already recorded why.
  for (std::size_t i = 1; i < 5; ++i) {
    if (!ReadValue(line, static_cast<WellItem>(i), reading[i])) return;
  }
  // Without an uptime column, a row counts as producing on every calendar day of its date.
  row.producingDays = row.days;
  if (map_.uptime) {
    const std::string& field = line.fields[*map_.uptime];
    double uptime = 0;
    if (!field.empty()) {
      if (ReadSheetNumber(field, mark_, uptime) != NumberProblem::None || uptime < 0) {
        return LeaveOut(line, "the time on production is not a number of 0 or more", Quoted(field));
      }
    }
    // Hours become days: 18 hours give 0.75 days. An empty uptime field is 0.
    row.producingDays = uptimeHours_ ? uptime / 24 : uptime;
    // Zero time with any volume cannot give a rate, so such a row is left out; a zero-time row
    // with no volume is kept.
    if (row.producingDays == 0 && (reading[2] != 0 || reading[3] != 0 || reading[4] != 0)) {
      return LeaveOut(line, "volumes with no time on production", Quoted(field));
    }
  }
  row.pressure = reading[1];
  for (std::size_t s = 0; s < StreamCount; ++s) {
    const double value = reading[s + 2];
    // A column of rates holds the volume of its days.
    row.volumes[s] = meanings_[s + 2].rates ? value * row.days : value;
    out_.bad.Taken(s, std::abs(value));
    if (value < 0) {
      // Every negative is counted, but only the first three dates are kept to list.
      if (++negative_[s] <= NegativesShown) {
        negativeDates_[s].push_back(Escaped(dateField) + " (line " + std::to_string(line.number) +
                                    ")");
      }
    }
  }
  if (!firstDate) {
    firstDate.Note(line.number, dateField);
    firstDateRead_ = DateInWords(*date);
  }
  // A new name gets the next index, in the order the file first gives it.
  std::size_t index = 0;
  const auto known = wellIndex_.find(wellName);
  if (known == wellIndex_.end()) {
    index = wells_.size();
    wellIndex_.emplace(wellName, index);
    wellNames_.push_back(wellName);
    wells_.emplace_back(request_.monthly);
  } else {
    index = known->second;
  }
  wells_[index].Add(row);
}

// Writes one note per item, its name padded or cut to 10 characters so the descriptions line up:
// "gas" gets seven trailing spaces.
void SheetImport::SayColumns() {
  std::vector<std::string>& notes = out_.notes;
  const auto padded = [](std::string name) {
    name.resize(10, ' ');
    return name;
  };
  for (std::size_t i = 0; i < map_.items.size(); ++i) {
    const auto item = static_cast<WellItem>(i);
    const ItemColumn& slot = map_.items[i];
    std::string line = padded(ItemName(item));
    if (!slot.column) {
      // byHand tells a column given as - in --columns apart from one the file simply lacks.
      line += slot.byHand ? "none (given as -): written as 0" : "no column: written as 0";
      notes.push_back(line);
      continue;
    }
    line += ColumnName(*slot.column);
    if (item != WellItem::Date) {
      const ColumnMeaning& meaning = meanings_[i];
      if (meaning.unit != Unit::None) {
        line += ", " + std::string(UnitName(meaning.unit)) + (meaning.rates ? " a day" : "");
        if (units_[i].to != meaning.unit) {
          line += ", written in " + std::string(UnitName(units_[i].to));
        }
      }
      if (item != WellItem::Pressure && meaning.rates) {
        line += "; rates, fitted with fit --readings rates";
        if (request_.perDay) line += " (--per-day is not needed)";
      }
    }
    // Other columns that could have served for this item, as MapColumns listed them in others.
    if (!slot.others.empty()) {
      line += "; also ";
      for (std::size_t k = 0; k < slot.others.size(); ++k) {
        line += (k == 0 ? "" : ", ") + Escaped(header_[slot.others[k]]);
      }
      line += " (--columns " + ItemName(item) + "=NAME takes another)";
    }
    notes.push_back(line);
  }
  if (map_.uptime) {
    notes.push_back(padded("uptime") + ColumnName(*map_.uptime) +
                    (uptimeHours_ ? ", hours" : ", days"));
  }
  if (map_.well) {
    notes.push_back(padded("wells") + ColumnName(*map_.well) + ": " +
                    Plural(wellNames_.size(), "well", "wells"));
  }
}

// Runs after the second pass: notes on columns, dates, marks, and empty and negative readings,
// then each well's size; only the sizing can set out_.problem.
void SheetImport::Finish() {
  SayColumns();
  std::vector<std::string>& notes = out_.notes;
  if (firstDate) {
    notes.push_back(
        "dates     " + Quoted(firstDate.text) + " on line " + std::to_string(firstDate.line) +
        " is " + firstDateRead_ +
        (monthRows_ ? "; every date is a month or its first day: monthly readings" : ""));
  }
  if (survey_.depends) {
    const std::string example = Quoted(survey_.depends.text);
    // The order named is the one the example reads in under order_, which also covers an order_
    // left Unknown.
    const bool dayFirst = OrderReadIn(survey_.depends.text, order_) == DateOrder::DayFirst;
    std::string line =
        std::string("dates     day and month read ") + (dayFirst ? "day first" : "month first");
    if (survey_.dayFirst || survey_.monthFirst) {
      const Seen& shown = survey_.dayFirst ? survey_.dayFirst : survey_.monthFirst;
      line += ", as " + Quoted(shown.text) + " on line " + std::to_string(shown.line) + " shows";
    } else if (request_.dateOrder != DateOrder::Unknown) {
      line += dayFirst ? " (--date-order dmy)" : " (--date-order mdy)";
    } else {
      // Nothing fixed the order, so the note names the option that reads these dates the other
      // way.
      line += std::string(": no day above 12 shows the order (") + example + " on line " +
              std::to_string(survey_.depends.line) + "); --date-order " +
              (dayFirst ? "mdy" : "dmy") + " reads them " + (dayFirst ? "month" : "day") + " first";
    }
    notes.push_back(line);
  }
  if (resolvedByMark_) {
    const bool comma = mark_ == DecimalMark::Comma;
    double value = 0;
    // Read again only to show its value; it read before, so the result is not checked.
    ReadSheetNumber(resolvedByMark_.text, mark_, value);
    std::string line = "numbers   " + Quoted(resolvedByMark_.text) + " on line " +
                       std::to_string(resolvedByMark_.line) + " is " +
                       NumberText(static_cast<float>(value)) + ": the decimal mark is a " +
                       (comma ? "comma" : "point");
    const Seen& shown = comma ? survey_.comma : survey_.point;
    if (request_.decimal != DecimalMark::Unknown) {
      line += comma ? " (--decimal comma)" : " (--decimal point)";
    } else if (shown) {
      line += ", as " + Quoted(shown.text) + " on line " + std::to_string(shown.line) + " shows";
    } else {
      line += ", as in every file delimited by commas";
    }
    notes.push_back(line);
  }
  for (std::size_t i = 1; i < empty_.size(); ++i) {
    if (empty_[i] == 0) continue;
    notes.push_back(ItemName(static_cast<WellItem>(i)) + " empty on " +
                    Plural(empty_[i], "row", "rows") + ": written as 0");
  }
  for (std::size_t s = 0; s < StreamCount; ++s) {
    if (negative_[s] == 0) continue;
    std::string line = ItemName(StreamItem(s)) + " negative on " +
                       Plural(negative_[s], "row", "rows") + ", kept: ";
    for (std::size_t k = 0; k < negativeDates_[s].size(); ++k) {
      line += (k == 0 ? "" : ", ") + negativeDates_[s][k];
    }
    // When there are more negatives than the three dates kept, the list ends with an ellipsis.
    if (negative_[s] > negativeDates_[s].size()) line += ", ...";
    notes.push_back(line);
  }
  if (request_.monthly) {
    notes.push_back(
        "monthly   one row a month: volumes summed, pressure the average of the month's "
        "pressures other than 0");
  }
  if (request_.perDay) {
    notes.push_back(map_.uptime ? "per day   volumes divided by the days on production: daily "
                                  "rates, fitted with fit --readings rates"
                                : "per day   volumes divided by their calendar days: daily rates, "
                                  "fitted with fit --readings rates");
  }

  // The wells.
  std::vector<std::string> tooLong;
  for (std::size_t w = 0; w < wells_.size(); ++w) {
    ImportedWell well;
    well.name = wellNames_[w];
    well.produced = wells_[w].Produced();
    // Sizes the well in the shape learnt from the header and the request; a problem here means the
    // well does not fit.
    well.bytes = wells_[w].Bytes(shape_);
    // A well without production is not written when the file holds many.
    if (!well.bytes.problem.empty() && (well.produced || !map_.well)) {
      tooLong.push_back((map_.well ? Escaped(well.name) + ": " : std::string()) +
                        well.bytes.problem);
    }
    out_.wells.push_back(std::move(well));
  }
  // Only the first problem is given in full: three problems give it followed by "(and 2 more
  // wells)".
  if (!tooLong.empty()) {
    out_.problem = tooLong.front();
    if (tooLong.size() > 1) {
      out_.problem += " (and " + std::to_string(tooLong.size() - 1) + " more " +
                      (tooLong.size() == 2 ? "well)" : "wells)");
    }
  }
}

// Opens the source twice, releasing the first reader before the second is made; a file with no
// line at all is reported at once.
ImportOutcome SheetImport::Run() {
  std::unique_ptr<ByteSource> source = open_();
  SheetReader survey(*source);
  SheetLine line;
  if (!survey.Next(line)) {
    out_.problem = "no readings in the file";
    return std::move(out_);
  }
  delimiter_ = survey.Delimiter();
  if (!MapHeader(line) || !LearnUnits()) return std::move(out_);
  // Without a header the first line is data, so it is surveyed here and taken below.
  if (!map_.header) SurveyRow(line);
  while (survey.Next(line)) SurveyRow(line);
  survey_.bytes = survey.BytesRead();
  source.reset();
  if (!Decide()) return std::move(out_);

  source = open_();
  SheetReader rows(*source);
  bool first = true;
  while (rows.Next(line)) {
    // The header line, when there is one, is skipped in the second pass.
    if (!(first && map_.header)) TakeRow(line);
    first = false;
  }
  // The byte count is the check that both passes read the same file.
  if (rows.BytesRead() != survey_.bytes) {
    out_.problem = "the file changed while it was read";
    return std::move(out_);
  }
  Finish();
  // No well and no bad row means no data line was met at all.
  if (out_.problem.empty() && out_.wells.empty() && out_.bad.Rows() == 0) {
    out_.problem = "no readings in the file";
  }
  return std::move(out_);
}

}  // namespace

// A fresh SheetImport per call; open is called once for each pass and must give the same bytes
// both times.
ImportOutcome ImportSheet(const SheetOpener& open, const ImportJobRequest& request) {
  return SheetImport(open, request).Run();
}

ImportOutcome ImportSpreadsheet(std::string_view bytes, const ImportJobRequest& request) {
  // Each pass reads the same bytes through a new MemorySource, starting at their beginning.
  return ImportSheet([bytes] { return std::make_unique<MemorySource>(bytes); }, request);
}

}  // namespace wellrun
