// A well whose gas falls exactly as an exponential decline: monthly readings
// from 1/2020, 1000 a day at first, halving each year (69.3 % a year nominal,
// 50 % effective), each reading the exact volume of its calendar month.
#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace wellrun::testing {

struct MonthOfGas {
  std::string date;  // month/yyyy
  double volume;
};

inline std::vector<MonthOfGas> HalvingGas(int months) {
  std::vector<MonthOfGas> gas;
  const double decline = std::log(2.0);
  double start = 0;  // years from 1/01/2020
  for (int row = 1; row <= months; ++row) {
    const int month = (row - 1) % 12 + 1;
    const int year = 2020 + (row - 1) / 12;
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    const int days = month == 2 ? (leap ? 29 : 28)
                                : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
    const double end = start + days / 365.25;
    gas.push_back(
        {std::to_string(month) + "/" + std::to_string(year),
         1000 / decline * (std::exp(-decline * start) - std::exp(-decline * end)) * 365.25});
    start = end;
  }
  return gas;
}

}  // namespace wellrun::testing
