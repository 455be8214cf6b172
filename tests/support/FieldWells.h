// The wells of a small made-up field for the plot and report tests: monthly
// gas, oil and water falling on hyperbolic declines after a short rise, with
// a little noise and a shut-in month now and then, each well starting later
// than the one before. Fixed by the well's number, so every run draws the
// same pictures.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace wellrun::testing {

// A number from 0 to 1 fixed by two others.
inline double FixedNoise(int well, int month) {
  std::uint32_t x = static_cast<std::uint32_t>(well * 7919 + month * 104729 + 17);
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return static_cast<double>(x % 10007) / 10006.0;
}

// The well file of well `well` (0 to 11): months of readings "M/YYYY",
// pressure, gas, oil, water, CR LF line ends.
inline std::string FieldWellText(int well, int months = 0) {
  const int count = months > 0 ? months : 48 + (well * 13) % 40;
  const double qi = 20000 + 2500.0 * ((well * 5) % 9);  // gas a day at the peak
  const double di = 0.35 + 0.07 * (well % 6);           // nominal a year
  const double b = 0.4 + 0.15 * (well % 5);
  const int rise = 1 + well % 3;
  int month = 1 + (well * 5) % 12;
  int year = 2012 + well / 3;
  std::string text;
  for (int k = 0; k < count; ++k) {
    const double t = std::max(0, k - rise) / 12.0;
    double rate = qi / std::pow(1 + b * di * t, 1 / b) * std::min(1.0, (k + 1.0) / (rise + 1));
    rate *= 0.92 + 0.16 * FixedNoise(well, k);
    const bool shut = FixedNoise(well + 100, k) < 0.03;
    const int days = month == 2 ? (year % 4 == 0 ? 29 : 28)
                                : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
    const double gas = shut ? 0 : rate * days;
    const double oil = shut ? 0 : gas / (900 * (1 + 0.04 * k));
    const double water = shut ? 0 : oil * (0.05 + 0.02 * k);
    char line[96];
    std::snprintf(line, sizeof line, "\"%d/%d\",%.0f,%.0f,%.1f,%.1f\r\n", month, year,
                  3000 * std::exp(-0.01 * k), gas, oil, water);
    text += line;
    if (++month > 12) {
      month = 1;
      ++year;
    }
  }
  return text;
}

}  // namespace wellrun::testing
