/*
 * Collects one well's taken rows and turns them into the well file's record text. Without
 * --monthly, rows are kept in order up to MaxRows, and Bytes refuses the well if more came. With
 * --monthly, rows are summed into a map keyed by month index, and Bytes writes every month from
 * first to last, filling months without rows with zeros. Both paths turn volumes into rates as
 * WellShape asks, check that each value fits a float, and record the first and last date text.
 */
#include "imports/ImportedWellRows.h"

#include <cmath>

#include "formats/NumberReading.h"
#include "model/WellFile.h"

namespace wellrun {

namespace {

// Months are counted from year 0. For example, March 2023 gives 2023*12+2 = 24278, and
// MonthOfIndex(24278) gives year 2023, month 3, day 1 back.
int MonthIndex(const CalendarDate& date) { return date.year * 12 + date.month - 1; }
CalendarDate MonthOfIndex(int index) { return {index / 12, index % 12 + 1, 1}; }

// A reading as written: a volume, or its rate over `days` (0 days: 0).
double Written(double volume, bool asRate, double days) {
  if (!asRate) return volume;
  // Zero days gives a rate of 0 instead of a division by zero, as for a month with no producing
  // days.
  return days > 0 ? volume / days : 0;
}

// The record of a row, or false when a value is beyond what a well file holds.
bool MakeRecord(WellRecord& record, const std::string& date, double pressure,
                const std::array<double, 3>& values) {
  record.date = date;
  const double all[] = {pressure, values[0], values[1], values[2]};
  for (const double value : all) {
    // All four values are checked before any is cast, so the numbers are assigned only when every
    // one fits a float.
    if (OverflowsFloat(value)) return false;
  }
  record.pressure = static_cast<float>(pressure);
  record.gas = static_cast<float>(values[0]);
  record.oil = static_cast<float>(values[1]);
  record.water = static_cast<float>(values[2]);
  return true;
}

}  // namespace

void ImportedWellRows::Add(const TakenReadings& row) {
  ++rows_;
  // Counted for every row, including rows dropped below, so Produced reflects them all.
  for (const double volume : row.volumes) produced_ = produced_ || volume != 0;
  if (!monthly_) {
    // Rows beyond MaxRows are only counted in rows_; DailyBytes then reports the well as too long.
    if (kept_.size() < static_cast<std::size_t>(MaxRows)) kept_.push_back(row);
    return;
  }
  const int index = MonthIndex(row.date.first);
  if (!months_.empty() &&
      (index - months_.begin()->first >= MaxRows || months_.rbegin()->first - index >= MaxRows)) {
    tooManyMonths_ = true;  // more months than a well holds: nothing more is kept
    return;
  }
  Month& month = months_[index];
  for (std::size_t i = 0; i < row.volumes.size(); ++i) month.volumes[i] += row.volumes[i];
  // Zero pressures stay out of the month's average, so readings of 0 and 200 average 200.
  if (row.pressure != 0) {
    month.pressureSum += row.pressure;
    ++month.pressures;
  }
  month.producingDays += row.producingDays;
}

WellFileBytes ImportedWellRows::Bytes(const WellShape& shape) const {
  return monthly_ ? MonthlyBytes(shape) : DailyBytes(shape);
}

WellFileBytes ImportedWellRows::DailyBytes(const WellShape& shape) const {
  WellFileBytes bytes;
  if (rows_ > static_cast<std::size_t>(MaxRows)) {
    bytes.problem = std::to_string(rows_) + " readings; a well holds at most " +
                    std::to_string(MaxRows) + " (--monthly writes one row a month)";
    return bytes;
  }
  // The monthly form when no date needs a day other than the first.
  bytes.monthly = !kept_.empty();
  // The monthly date form is used only if every kept row fits it; a well with no kept rows stays
  // daily.
  for (const TakenReadings& row : kept_) bytes.monthly = bytes.monthly && FitsMonthlyText(row.date);
  for (const TakenReadings& row : kept_) {
    std::array<double, 3> values{};
    // With --uptime, rates divide by the row's producing days; otherwise by its calendar days.
    const double days = shape.byProducingDays ? row.producingDays : row.days;
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = Written(row.volumes[i], shape.asRates[i], days);
    }
    WellRecord record;
    const std::string date = WellDateText(row.date.first, bytes.monthly);
    if (!MakeRecord(record, date, row.pressure, values)) {
      bytes.problem = date + ": a reading beyond the largest a well file holds";
      return bytes;
    }
    bytes.content += WellRecordLine(record);
    if (bytes.first.empty()) bytes.first = date;
    bytes.last = date;
  }
  bytes.readings = kept_.size();
  return bytes;
}

WellFileBytes ImportedWellRows::MonthlyBytes(const WellShape& shape) const {
  WellFileBytes bytes;
  bytes.monthly = true;
  if (months_.empty()) return bytes;
  const int first = months_.begin()->first;
  const int last = months_.rbegin()->first;
  // Refused when Add dropped a month or the span from first to last month exceeds MaxRows.
  if (tooManyMonths_ || last - first + 1 > MaxRows) {
    bytes.problem = "readings over more than " + std::to_string(MaxRows) +
                    " months; a well holds at most " + std::to_string(MaxRows);
    return bytes;
  }
  auto next = months_.begin();
  for (int index = first; index <= last; ++index) {
    Month month;  // a month without rows: zero volumes
    // next walks the sorted map in step with index, so each stored month is used once and gap
    // months stay zero.
    if (next != months_.end() && next->first == index) month = (next++)->second;
    const CalendarDate date = MonthOfIndex(index);
    const double days =
        shape.byProducingDays ? month.producingDays : DaysInMonth(date.year, date.month);
    std::array<double, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
      values[i] = Written(month.volumes[i], shape.asRates[i], days);
    }
    const double pressure = month.pressures > 0 ? month.pressureSum / month.pressures : 0;
    WellRecord record;
    const std::string text = WellDateText(date, true);
    if (!MakeRecord(record, text, pressure, values)) {
      bytes.problem = text + ": a total beyond the largest reading a well file holds";
      return bytes;
    }
    bytes.content += WellRecordLine(record);
    if (bytes.first.empty()) bytes.first = text;
    bytes.last = text;
    ++bytes.readings;
  }
  return bytes;
}

}  // namespace wellrun
