// The logarithms of the readings that a logarithmic chart draws, computed
// once per row before anything is drawn, and the height of the GOR point.
#pragma once

#include <cmath>
#include <string_view>
#include <vector>

#include "model/WellTable.h"

namespace wellrun {

// The top of the logarithmic scale: ln 100000, five decades above 1.
inline const float LogTop = static_cast<float>(std::log(100000.0));

// The natural logarithm of a reading as the charts use it: 0 for a reading of
// exactly 0, failure 5 for a negative one (no logarithm).
float LogOfReading(float reading);

// The log pressure, gas, oil and water of rows 1 to MaxRows. Only the rows
// from the first to the last filled row hold logarithms; every other row
// reads 0. A row outside 1..MaxRows is failure 9.
class LogTable {
 public:
  struct Entry {
    float pressure = 0;
    float gas = 0;
    float oil = 0;
    float water = 0;
  };

  // Fills the rows from firstRow while the row is at most lastRow (the bound
  // is read once), in one pass, reading the well table row by row: failure 9
  // at the first row beyond MaxRows, failure 5 at a negative reading (its
  // detail names the well, the row, its date, the stream and the value).
  LogTable(const WellTable& table, int firstRow, float lastRow, std::string_view wellName = {});

  const Entry& operator[](int row) const;

 private:
  int first_ = 1;
  std::vector<Entry> entries_;  // rows first_, first_ + 1, ...
};

// The height of the GOR point of a row: ln(gas / oil) when both the log-gas
// and the log-oil entry of the row are not 0, else 0. Failure 9 for a row
// outside the tables.
float LogGorPoint(const WellTable& table, const LogTable& logs, int row);

}  // namespace wellrun
