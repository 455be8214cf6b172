#include "model/WellTable.h"

#include <string>

#include "base/Failure.h"
#include "base/Rounding.h"

namespace wellrun {

namespace {
void CheckRow(int row) {
  if (row < 1 || row > MaxRows) {
    throw Failure{FailureCode::SubscriptOutOfRange, "row " + std::to_string(row) +
                                                        " is beyond the well table's " +
                                                        std::to_string(MaxRows) + " rows"};
  }
}
}  // namespace

WellRecord& WellTable::operator[](int row) {
  CheckRow(row);
  return rows_[static_cast<std::size_t>(row - 1)];
}

const WellRecord& WellTable::operator[](int row) const {
  CheckRow(row);
  return rows_[static_cast<std::size_t>(row - 1)];
}

WellRecord& WellTable::Row(float row) { return (*this)[ToWhole(row)]; }
const WellRecord& WellTable::Row(float row) const { return (*this)[ToWhole(row)]; }

float Gor(const WellRecord& record) {
  if (record.oil != 0 && record.gas != 0) return record.gas / record.oil;
  return 0;
}

void RaiseMaxReading(float& maxReading, const WellRecord& record) {
  for (float reading : {record.pressure, record.gas, record.oil, record.water}) {
    if (reading > maxReading) maxReading = reading;
  }
}

}  // namespace wellrun
