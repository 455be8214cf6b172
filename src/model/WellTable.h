// The in-memory history of the current well: a fixed table of 2001 dated
// readings, rows 1 to 2001, and the rules that derive values from it.
#pragma once

#include <string>
#include <vector>

namespace wellrun {

constexpr int MaxRows = 2001;

// One reading, always in this order: date text, pressure, gas, oil, water.
struct WellRecord {
  std::string date;
  float pressure = 0;
  float gas = 0;
  float oil = 0;
  float water = 0;
};

class WellTable {
 public:
  WellTable() : rows_(MaxRows) {}

  // Row 1 to MaxRows; any other row is failure 9.
  WellRecord& operator[](int row);
  const WellRecord& operator[](int row) const;
  // A row addressed by a whole number held in a float.
  WellRecord& Row(float row);
  const WellRecord& Row(float row) const;

 private:
  std::vector<WellRecord> rows_;
};

// Gas-oil ratio of a row: gas / oil, or 0 when either is 0.
float Gor(const WellRecord& record);

// Raises the largest reading by the row's pressure, gas, oil and water, in
// that order; a reading replaces it only when strictly greater.
void RaiseMaxReading(float& maxReading, const WellRecord& record);

}  // namespace wellrun
