// Decline fits of a full well: 2001 daily readings of a hyperbolic decline
// with a little noise, fitted with each model and with the choice among them;
// and 600 monthly readings whose terminal decline begins inside the history.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "decline/DeclineAnalysis.h"
#include "model/WellFile.h"

namespace {

using namespace wellrun;

// Row r's rate: qi 1000, Di 1.2 a year, b 0.8, with a fixed +-3 % wobble.
double Rate(double years) { return 1000 * std::pow(1 + 0.8 * 1.2 * years, -1 / 0.8); }
double Wobble(int row) { return 1 + 0.03 * std::sin(row * 2.4); }

const WellFileContent& DailyWell() {
  static const WellFileContent well = [] {
    WellFileContent made;
    int month = 1, day = 1, year = 2001;
    for (int row = 1; row <= MaxRows; ++row) {
      made.rows[row].date = std::to_string(month) + "/" + (day < 10 ? "0" : "") +
                            std::to_string(day) + "/" + std::to_string(year);
      made.rows[row].gas = static_cast<float>(Rate((row - 0.5) / 365.25) * Wobble(row));
      static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      if (++day > lengths[month - 1] + (month == 2 && year % 4 == 0)) {
        day = 1;
        if (++month > 12) month = 1, ++year;
      }
    }
    made.recordCount = MaxRows;
    return made;
  }();
  return well;
}

const WellFileContent& LongMonthlyWell() {
  static const WellFileContent well = [] {
    WellFileContent made;
    for (int row = 1; row <= 600; ++row) {
      const int month = (row - 1) % 12 + 1, year = 1970 + (row - 1) / 12;
      made.rows[row].date = std::to_string(month) + "/" + std::to_string(year);
      const double years = (row - 0.5) / 12;
      // The terminal decline of 6 % a year takes over after about 15 years.
      const double rate = years < 15 ? Rate(years) : Rate(15) * std::exp(-0.0619 * (years - 15));
      made.rows[row].gas = static_cast<float>(rate * 30.4 * Wobble(row));
    }
    made.recordCount = 600;
    return made;
  }();
  return well;
}

// Ten years of monthly readings of the same decline, with the wobble.
const WellFileContent& MonthlyWell() {
  static const WellFileContent well = [] {
    WellFileContent made;
    for (int row = 1; row <= 120; ++row) {
      const int month = (row - 1) % 12 + 1, year = 2010 + (row - 1) / 12;
      made.rows[row].date = std::to_string(month) + "/" + std::to_string(year);
      made.rows[row].gas = static_cast<float>(Rate((row - 0.5) / 12) * 30.4 * Wobble(row));
    }
    made.recordCount = 120;
    return made;
  }();
  return well;
}

void Fit(benchmark::State& run, const WellFileContent& well, DeclineModel model, int samples = 0) {
  DeclineOptions options;
  options.model = model;
  options.range.samples = samples;
  for (auto _ : run) {
    const DeclineAnalysis analysis = AnalyseDecline(well.rows, well.recordCount, options);
    benchmark::DoNotOptimize(analysis.forecast.eur);
  }
}

void BM_FitDaily2001Auto(benchmark::State& run) { Fit(run, DailyWell(), DeclineModel::Auto); }
void BM_FitDaily2001Exponential(benchmark::State& run) {
  Fit(run, DailyWell(), DeclineModel::Exponential);
}
void BM_FitDaily2001Harmonic(benchmark::State& run) {
  Fit(run, DailyWell(), DeclineModel::Harmonic);
}
void BM_FitDaily2001Hyperbolic(benchmark::State& run) {
  Fit(run, DailyWell(), DeclineModel::Hyperbolic);
}
void BM_FitMonthly600TerminalInside(benchmark::State& run) {
  Fit(run, LongMonthlyWell(), DeclineModel::Hyperbolic);
}
// One ordinary well as `wellrun fit` does it by default: the model chosen,
// and the range from the default number of resampled histories.
void BM_FitMonthly120AutoWithRange(benchmark::State& run) {
  Fit(run, MonthlyWell(), DeclineModel::Auto, RangeSettings{}.samples);
}
void BM_FitMonthly120Auto(benchmark::State& run) { Fit(run, MonthlyWell(), DeclineModel::Auto); }
BENCHMARK(BM_FitMonthly120AutoWithRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FitMonthly120Auto)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitDaily2001Auto)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitDaily2001Exponential)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitDaily2001Harmonic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitDaily2001Hyperbolic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FitMonthly600TerminalInside)->Unit(benchmark::kMicrosecond);

}  // namespace
