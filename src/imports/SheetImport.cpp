/*
 * Imports a delimited sheet of well readings in two passes over the source. Run opens the source
 * and maps the columns from the first line, with units taken from the header. It then surveys
 * every row for date order, decimal marks and well names, and Decide settles the order and the
 * mark from that survey. The source is then opened again, and TakeRow reads and converts each row:
 * bad rows go to the BadRowReport and good rows to one ImportedWellRows per well. Finish writes
 * the summary notes and each well's bytes; if the second pass reads a different byte count, the
 * import fails.
 */
#include "imports/SheetImport.h"

#include <cmath>
#include <limits>
#include <optional>

#include "formats/NumberReading.h"
#include "formats/NumberText.h"
#include "imports/SheetImportPasses.h"
#include "model/WellTable.h"

namespace wellrun {

namespace sheetimport {

// Columns are numbered from 1 for the user; the header name is added only when the header has that
// column.
std::string SheetImport::ColumnName(std::size_t column) const {
  const std::string position = "column " + std::to_string(column + 1);
  if (column >= header_.size()) return position;
  return Escaped(header_[column]) + " (" + position + ")";
}

bool SheetImport::MapHeader(SheetLine& first) {
  // A first line with a read problem is never taken as a header.
  const bool header = first.problem.empty() && IsHeaderRow(first.fields);
  if (header) header_ = first.fields;
  // Without a header, MapColumns gets null and maps the columns by position or by --columns.
  out_.problem = MapColumns(header ? &header_ : nullptr, request_.columns, map_);
  if (!out_.problem.empty()) {
    // Only a problem found with a header gets the line number, since it comes from that line.
    if (header) out_.problem = "line " + std::to_string(first.number) + ": " + out_.problem;
    return false;
  }
  for (const ItemColumn& item : map_.items) {
    // needed_ becomes one past the highest mapped column, which is the fewest items a row may
    // have: columns 0 to 4 give 5.
    if (item.column) needed_ = std::max(needed_, *item.column + 1);
  }
  if (map_.well) needed_ = std::max(needed_, *map_.well + 1);
  if (map_.uptime) needed_ = std::max(needed_, *map_.uptime + 1);
  // Likely well-name columns are surveyed only with a header and without --well-column, to catch
  // several wells in one file.
  if (map_.header && request_.columns.wellColumn.empty()) {
    for (const std::size_t column : WellNameColumns(header_)) {
      survey_.wellNames.emplace_back(column, std::set<std::string>{});
    }
  }
  return true;
}

bool SheetImport::LearnUnits() {
  for (std::size_t i = 0; i < map_.items.size(); ++i) {
    const std::optional<std::size_t> column = map_.items[i].column;
    // Items without a column, or whose column lies past the header's end, keep their default
    // meaning and unit.
    if (!column || *column >= header_.size()) continue;
    meanings_[i] = MeaningOf(header_[*column]);
    const auto item = static_cast<WellItem>(i);
    if (item == WellItem::Date) continue;
    units_[i] = ConvertedUnit(meanings_[i].unit, item == WellItem::Gas, request_.units);
  }
  // Starts at 1, skipping the date. Converting to field or metric units needs a unit from the
  // header for each mapped value column.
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
    // Streams are items 2 to 4, after the date and the pressure.
    const std::size_t item = s + 2;
    // Volumes are written as rates when --per-day asks for it or when the column already holds
    // rates.
    shape_.asRates[s] = request_.perDay || meanings_[item].rates;
    out_.streams[s] = map_.items[item].column.has_value();
  }
  shape_.monthly = request_.monthly;
  if (map_.uptime) {
    shape_.byProducingDays = true;
    std::optional<bool> hours = request_.uptimeHours;
    // The flag wins; otherwise the header may say hours or days; otherwise the import stops.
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

void SheetImport::SurveyRow(const SheetLine& line) {
  // Rows that could not be split are not surveyed.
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
  // firsts[i] stays true only while every date read in order i is a month or a first day. When the
  // order makes no difference, the day-first reading from i == 0 is reused. A date that cannot be
  // read leaves the flags alone.
  for (std::size_t i = 0; i < 3; ++i) {
    if (i == 0 || facts.depends) read = ReadSheetDate(date, Orders[i]);
    if (read && !FitsMonthlyText(*read)) survey_.firsts[i] = false;
  }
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
    // At most WellNamesKept names are kept per column; reaching that cap makes Decide say "more
    // than" instead of a count.
    if (!name.empty() && names.size() < WellNamesKept) names.insert(name);
  }
}

bool SheetImport::Decide() {
  // The order of day and month: from the data, else as asked, else the form's usual one.
  if (survey_.dayFirst && survey_.monthFirst) {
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
    // Without a telling date, --date-order is used, which may be Unknown.
    order_ = request_.dateOrder;
  }
  // The index into firsts is 0 for day first, 1 for month first and 2 for unknown, matching Orders
  // in SurveyRow.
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
    // A column with fewer than two names holds at most one well.
    if (names.size() < 2) continue;
    std::string list;
    std::size_t listed = 0;
    for (const std::string& name : names) {
      if (listed == WellsShown) break;
      list += (listed++ == 0 ? "" : ", ") + Escaped(name);
    }
    if (names.size() > WellsShown) {
      // At the cap the true count is unknown, so the message says "and more" and "more than" the
      // cap minus one instead of exact numbers.
      list += names.size() == WellNamesKept
                  ? " and more"
                  : " and " + std::to_string(names.size() - WellsShown) + " more";
    }
    const std::string reference =
        header_[column].empty() ? std::to_string(column + 1) : Escaped(header_[column]);
    out_.problem = "the file holds " +
                   (names.size() == WellNamesKept ? "more than " + std::to_string(WellNamesKept - 1)
                                                  : std::to_string(names.size())) +
                   " wells in " + ColumnName(column) + ": " + list +
                   "; write one well file each with --well-column " + reference + " --out-dir DIR";
    // Only the first column holding several names is reported.
    return false;
  }
  return true;
}

bool SheetImport::ReadValue(const SheetLine& line, WellItem item, double& value) {
  const auto i = static_cast<std::size_t>(item);
  // An item without a column, or with an empty field, reads as 0 and keeps the row.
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
  // Notes the first number whose reading depended on the mark: it holds "." or "," but does not
  // show the mark by itself. The summary explains how it was read.
  if (!resolvedByMark_ && MarkShownBy(field) == DecimalMark::Unknown &&
      field.find_first_of(".,") != std::string::npos) {
    resolvedByMark_.Note(line.number, field);
  }
  // Converting units after reading can push a value that fitted past the float limit, hence the
  // second check.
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

void SheetImport::LeaveOut(const SheetLine& line, std::string_view reason,
                           std::string_view example) {
  // The reason is recorded first. Then each mapped stream's volume is added to the left-out share
  // or counted as unreadable.
  out_.bad.Add(line.number, reason, example);
  // The volumes the row held, as far as they can be read.
  for (std::size_t s = 0; s < StreamCount; ++s) {
    const std::optional<std::size_t> column = map_.items[s + 2].column;
    if (!column) continue;
    double volume = 0;
    // Extra items after a header mean later fields may have moved, so the volume positions cannot
    // be trusted.
    const bool shifted = map_.header && line.fields.size() > map_.width;
    if (!line.problem.empty() || shifted || *column >= line.fields.size()) {
      out_.bad.Unreadable(s);
    } else if (line.fields[*column].empty()) {
      // An empty volume adds nothing and is not counted as unreadable.
      continue;
    } else if (ReadSheetNumber(line.fields[*column], mark_, volume) == NumberProblem::None) {
      // Absolute values, like those in Taken, so negative volumes do not lower the share.
      out_.bad.LeftOut(s, std::abs(volume));
    } else {
      out_.bad.Unreadable(s);
    }
  }
}

void SheetImport::TakeRow(const SheetLine& line) {
  // Checks run in order: split problem, width, extra items, too few items, well name, date,
  // values, uptime. The first failure leaves the row out.
  if (!line.problem.empty()) return LeaveOut(line, line.problem, "");
  const std::size_t count = line.fields.size();
  // exactWidth demands the fixed items; a row of 6 items is left out with "6 items" as its
  // example.
  if (map_.exactWidth && count != map_.width) {
    return LeaveOut(line,
                    "not 5 items (date, pressure, gas, oil, water; a header row or --columns "
                    "names other columns)",
                    Plural(count, "item", "items"));
  }
  if (map_.header && count > map_.width) {
    bool extras = false;
    // Empty items past the header's width are allowed; only non-empty ones count as a shift.
    for (std::size_t i = map_.width; i < count; ++i) extras = extras || !line.fields[i].empty();
    if (extras) {
      return LeaveOut(line,
                      "more items than the header's " + std::to_string(map_.width) +
                          " (an unquoted thousands separator such as 1,450 moves every later "
                          "item)",
                      Plural(count, "item", "items"));
    }
  }
  // After this check every mapped column lies within fields, so the direct indexing below stays in
  // range.
  if (count < needed_) {
    return LeaveOut(line, "fewer items than the columns need (" + std::to_string(needed_) + ")",
                    Plural(count, "item", "items"));
  }
  std::string wellName;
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
  // When the survey found every date to be a month or a first day in this order, each date is
  // marked monthly.
  if (monthRows_) date->monthly = true;
  TakenReadings row;
  row.date = *date;
  row.days = date->Days();
  double reading[5] = {};
  // Reads items 1 to 4, the pressure and the streams. ReadValue leaves the row out itself on
  // failure, so this only returns.
  for (std::size_t i = 1; i < 5; ++i) {
    if (!ReadValue(line, static_cast<WellItem>(i), reading[i])) return;
  }
  // Without --uptime, the producing days equal the calendar days.
  row.producingDays = row.days;
  if (map_.uptime) {
    const std::string& field = line.fields[*map_.uptime];
    double uptime = 0;
    // An empty uptime reads as 0.
    if (!field.empty()) {
      if (ReadSheetNumber(field, mark_, uptime) != NumberProblem::None || uptime < 0) {
        return LeaveOut(line, "the time on production is not a number of 0 or more", Quoted(field));
      }
    }
    // Hours are turned into days: 36 hours gives 1.5.
    row.producingDays = uptimeHours_ ? uptime / 24 : uptime;
    // Zero uptime is allowed only when every volume is 0; the pressure does not count here.
    if (row.producingDays == 0 && (reading[2] != 0 || reading[3] != 0 || reading[4] != 0)) {
      return LeaveOut(line, "volumes with no time on production", Quoted(field));
    }
  }
  row.pressure = reading[1];
  for (std::size_t s = 0; s < StreamCount; ++s) {
    const double value = reading[s + 2];
    // A column of rates holds the volume of its days.
    row.volumes[s] = meanings_[s + 2].rates ? value * row.days : value;
    // Taken adds the absolute value, which is the base of the left-out shares.
    out_.bad.Taken(s, std::abs(value));
    if (value < 0) {
      // Every negative is counted, but only the first NegativesShown per stream keep their date
      // for the summary.
      if (++negative_[s] <= NegativesShown) {
        negativeDates_[s].push_back(Escaped(dateField) + " (line " + std::to_string(line.number) +
                                    ")");
      }
    }
  }
  // firstDate is the first row taken, not the first line, so the summary's date example is one
  // that was read.
  if (!firstDate) {
    firstDate.Note(line.number, dateField);
    firstDateRead_ = DateInWords(*date);
  }
  std::size_t index = 0;
  // Without a well column, wellName is empty and all rows go to one well.
  const auto known = wellIndex_.find(wellName);
  if (known == wellIndex_.end()) {
    index = wells_.size();
    wellIndex_.emplace(wellName, index);
    wellNames_.push_back(wellName);
    // wells_, wellNames_ and wellIndex_ grow together, so index w names the same well in each.
    wells_.emplace_back(request_.monthly);
  } else {
    index = known->second;
  }
  wells_[index].Add(row);
}

void SheetImport::Finish() {
  SayColumns();
  SayHowRead();
  std::vector<std::string> tooLong;
  for (std::size_t w = 0; w < wells_.size(); ++w) {
    ImportedWell well;
    well.name = wellNames_[w];
    well.produced = wells_[w].Produced();
    well.bytes = wells_[w].Bytes(shape_);
    // A well without production is not written when the file holds many.
    if (!well.bytes.problem.empty() && (well.produced || !map_.well)) {
      tooLong.push_back((map_.well ? Escaped(well.name) + ": " : std::string()) +
                        well.bytes.problem);
    }
    out_.wells.push_back(std::move(well));
  }
  if (!tooLong.empty()) {
    // Only the first problem is spelled out; the rest are only counted.
    out_.problem = tooLong.front();
    if (tooLong.size() > 1) {
      out_.problem += " (and " + std::to_string(tooLong.size() - 1) + " more " +
                      (tooLong.size() == 2 ? "well)" : "wells)");
    }
  }
}

ImportOutcome SheetImport::Run() {
  // open_ is called once per pass, since each pass reads the source from its start.
  std::unique_ptr<ByteSource> source = open_();
  SheetReader survey(*source);
  SheetLine line;
  if (!survey.Next(line)) {
    out_.problem = "no readings in the file";
    return std::move(out_);
  }
  delimiter_ = survey.Delimiter();
  if (!MapHeader(line) || !LearnUnits()) return std::move(out_);
  // A first line that is not a header is data, so it is surveyed too.
  if (!map_.header) SurveyRow(line);
  while (survey.Next(line)) SurveyRow(line);
  survey_.bytes = survey.BytesRead();
  // The first source is released before Decide and before the second open.
  source.reset();
  if (!Decide()) return std::move(out_);

  source = open_();
  SheetReader rows(*source);
  bool first = true;
  while (rows.Next(line)) {
    // The second pass skips the header line.
    if (!(first && map_.header)) TakeRow(line);
    first = false;
  }
  // Both passes must read the same bytes, or the survey's decisions may not fit the rows taken.
  if (rows.BytesRead() != survey_.bytes) {
    out_.problem = "the file changed while it was read";
    return std::move(out_);
  }
  Finish();
  // This is set only when nothing was found at all: no wells and no bad rows.
  if (out_.problem.empty() && out_.wells.empty() && out_.bad.Rows() == 0) {
    out_.problem = "no readings in the file";
  }
  return std::move(out_);
}

}  // namespace sheetimport

ImportOutcome ImportSheet(const SheetOpener& open, const ImportJobRequest& request) {
  return sheetimport::SheetImport(open, request).Run();
}

ImportOutcome ImportSpreadsheet(std::string_view bytes, const ImportJobRequest& request) {
  // The lambda captures the view; each pass gets a new MemorySource over it.
  return ImportSheet([bytes] { return std::make_unique<MemorySource>(bytes); }, request);
}

}  // namespace wellrun
