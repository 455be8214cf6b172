#include "charts/LogTable.h"

#include <algorithm>

#include "base/Failure.h"

namespace wellrun {

namespace {

float NaturalLog(float value) { return static_cast<float>(std::log(static_cast<double>(value))); }

}  // namespace

float LogOfReading(float reading) {
  if (reading == 0) return 0;
  if (reading < 0) throw Failure{FailureCode::IllegalFunctionCall};
  return NaturalLog(reading);
}

LogTable::LogTable(const WellTable& table, int firstRow, float lastRow) : first_(firstRow) {
  // Room for the rows that can be filled: none past MaxRows, where the
  // filling fails anyway.
  const double last = std::min(std::floor(static_cast<double>(lastRow)), double{MaxRows});
  if (firstRow >= 1 && last >= firstRow)
    entries_.reserve(static_cast<std::size_t>(last - firstRow + 1));
  for (int row = firstRow; static_cast<float>(row) <= lastRow; ++row) {
    const WellRecord& record = table[row];
    entries_.push_back(Entry{LogOfReading(record.pressure), LogOfReading(record.gas),
                             LogOfReading(record.oil), LogOfReading(record.water)});
  }
}

const LogTable::Entry& LogTable::operator[](int row) const {
  static const Entry Unfilled{};
  if (row < 1 || row > MaxRows) throw Failure{FailureCode::SubscriptOutOfRange};
  const auto offset = static_cast<long>(row) - first_;
  if (offset < 0 || offset >= static_cast<long>(entries_.size())) return Unfilled;
  return entries_[static_cast<std::size_t>(offset)];
}

float LogGorPoint(const WellTable& table, const LogTable& logs, int row) {
  const LogTable::Entry& entry = logs[row];
  if (entry.oil == 0 || entry.gas == 0) return 0;
  const WellRecord& record = table[row];
  return NaturalLog(record.gas / record.oil);
}

}  // namespace wellrun
