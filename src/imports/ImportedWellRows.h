// The rows of one well as an import takes them, turned into the well file's
// bytes at the end: each row as it came (at most the 2001 a well holds are
// kept), or totals for each calendar month.
#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "formats/WellDate.h"

namespace wellrun {

// One row taken: its period, pressure and volumes (in the units written),
// and its days on production.
struct TakenReadings {
  WellDate date;
  int days = 1;  // the calendar days of its period
  double pressure = 0;
  std::array<double, 3> volumes{};  // gas, oil, water
  double producingDays = 0;         // the days on production (its calendar days without --uptime)
};

// How the volumes of a well are written.
struct WellShape {
  bool monthly = false;           // --monthly
  std::array<bool, 3> asRates{};  // gas, oil, water written as daily rates
  bool byProducingDays = false;   // rates over the days on production (--uptime)
};

// What a well comes to.
struct WellFileBytes {
  std::string content;
  std::size_t readings = 0;
  bool monthly = false;  // the dates are in the monthly form
  std::string first;     // the first and last date as written
  std::string last;
  std::string problem;  // why the well cannot be written; empty when it can
};

class ImportedWellRows {
 public:
  explicit ImportedWellRows(bool monthly) : monthly_(monthly) {}

  void Add(const TakenReadings& row);
  // Whether any row has a volume other than 0.
  bool Produced() const { return produced_; }
  std::size_t Rows() const { return rows_; }

  WellFileBytes Bytes(const WellShape& shape) const;

 private:
  struct Month {
    std::array<double, 3> volumes{};
    double pressureSum = 0;
    int pressures = 0;
    double producingDays = 0;
  };

  WellFileBytes DailyBytes(const WellShape& shape) const;
  WellFileBytes MonthlyBytes(const WellShape& shape) const;

  bool monthly_;
  bool produced_ = false;
  std::size_t rows_ = 0;
  std::vector<TakenReadings> kept_;  // the rows, up to MaxRows (without --monthly)
  std::map<int, Month> months_;      // by year * 12 + month - 1 (with --monthly)
  bool tooManyMonths_ = false;
};

}  // namespace wellrun
