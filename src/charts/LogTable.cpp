/*
 * Turns the pressure, gas, oil and water readings of a span of rows into natural logarithms once,
 * so a chart can look them up by row. Rows outside the filled span read as zeros. The GOR height
 * is taken from the raw readings, and only when the logged gas and oil of the row are both
 * non-zero.
 */
#include "charts/LogTable.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "base/Failure.h"

namespace wellrun {

namespace {

float NaturalLog(float value) { return static_cast<float>(std::log(static_cast<double>(value))); }

// The logarithm of one reading of a row; a negative reading has none and is
// failure 5, naming the well, the row, its date, the stream and the value.
float LogOfRowReading(float reading, std::string_view wellName, int row, const WellRecord& record,
                      const char* stream) {
  // Non-negative readings go straight to LogOfReading; only a negative one builds the detailed
  // message, with the value in its shortest to_chars form.
  if (reading >= 0) return LogOfReading(reading);
  char value[32];
  const auto end = std::to_chars(value, value + sizeof value, reading).ptr;
  throw Failure{FailureCode::IllegalFunctionCall,
                std::string(wellName) + (wellName.empty() ? "" : " ") + "row " +
                    std::to_string(row) + " (" + record.date + "): " + stream + " " +
                    std::string(value, end) + " cannot be charted on a log scale"};
}

}  // namespace

float LogOfReading(float reading) {
  // A zero reading has no logarithm and is placed at 0, the same height as a reading of 1.
  if (reading == 0) return 0;
  if (reading < 0) {
    throw Failure{FailureCode::IllegalFunctionCall,
                  "a negative reading cannot be charted on a log scale"};
  }
  return NaturalLog(reading);
}

LogTable::LogTable(const WellTable& table, int firstRow, float lastRow, std::string_view wellName)
    : first_(firstRow) {
  // Room for the rows that can be filled: none past MaxRows, where the
  // filling fails anyway.
  const double last = std::min(std::floor(static_cast<double>(lastRow)), double{MaxRows});
  // Nothing is reserved when the span is empty or starts below row 1.
  if (firstRow >= 1 && last >= firstRow)
    entries_.reserve(static_cast<std::size_t>(last - firstRow + 1));
  for (int row = firstRow; static_cast<float>(row) <= lastRow; ++row) {
    const WellRecord& record = table[row];
    entries_.push_back(Entry{LogOfRowReading(record.pressure, wellName, row, record, "pressure"),
                             LogOfRowReading(record.gas, wellName, row, record, "gas"),
                             LogOfRowReading(record.oil, wellName, row, record, "oil"),
                             LogOfRowReading(record.water, wellName, row, record, "water")});
  }
}

const LogTable::Entry& LogTable::operator[](int row) const {
  // One shared zero entry, returned by reference for any in-range row that was not filled.
  static const Entry Unfilled{};
  if (row < 1 || row > MaxRows) {
    throw Failure{FailureCode::SubscriptOutOfRange, "row " + std::to_string(row) +
                                                        " is beyond the well table's " +
                                                        std::to_string(MaxRows) + " rows"};
  }
  const auto offset = static_cast<long>(row) - first_;
  if (offset < 0 || offset >= static_cast<long>(entries_.size())) return Unfilled;
  return entries_[static_cast<std::size_t>(offset)];
}

float LogGorPoint(const WellTable& table, const LogTable& logs, int row) {
  const LogTable::Entry& entry = logs[row];
  // A reading of exactly 1 also logs to 0, so a row with gas or oil of 1 gets 0 here, as does any
  // unfilled row.
  if (entry.oil == 0 || entry.gas == 0) return 0;
  const WellRecord& record = table[row];
  return NaturalLog(record.gas / record.oil);
}

}  // namespace wellrun
