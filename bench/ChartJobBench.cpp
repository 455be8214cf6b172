// How long the chart job takes for one well, in one process: the 2001-row
// well file read, the VGA logarithmic chart drawn and its PNG written
// (what each worker thread of `wellrun chart --out-dir` does per well), and
// the same wells on two threads.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "jobs/ParallelTasks.h"
#include "jobs/WellChart.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

// A 2001-row daily well file, declining like a producing well.
std::string LongWellFile() {
  std::string bytes;
  int month = 1, day = 1, year = 1990;
  for (int t = 1; t <= 2001; ++t) {
    const double pressure = 2500 * std::exp(-0.0005 * t);
    const double gas = 15000 * std::exp(-0.001 * t) * (1 + 0.1 * std::sin(t / 9.0));
    const double oil = 300 * std::exp(-0.0015 * t);
    bytes += "\"" + std::to_string(month) + "/" + (day < 10 ? "0" : "") + std::to_string(day) +
             "/" + std::to_string(year) + "\"," + std::to_string(std::lround(pressure)) + "," +
             std::to_string(std::lround(gas)) + "," + std::to_string(std::lround(oil)) + "," +
             std::to_string(20 + t / 5) + "\r\n";
    if (++day > 28) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  return bytes;
}

ChartRequest BenchmarkRequest() {
  ChartRequest request;
  request.company = "BENCHMARK PETROLEUM";
  request.date = "01-01-2026";
  return request;
}

void BM_ChartWellVgaLog(benchmark::State& bench) {
  const testing::TempDir directory;
  testing::WriteFileBytes("LONGWELL.TXT", LongWellFile());
  const ChartRequest request = BenchmarkRequest();
  for (auto _ : bench) {
    const WellChartOutcome outcome = ChartWell(request, "LONGWELL.TXT", "LONGWELL.png");
    if (!outcome.written) bench.SkipWithError(outcome.problem.c_str());
  }
}
BENCHMARK(BM_ChartWellVgaLog)->Unit(benchmark::kMicrosecond);

// 32 wells on two worker threads: the time per well is the figure.
void BM_ChartWellsOnTwoThreads(benchmark::State& bench) {
  const testing::TempDir directory;
  testing::WriteFileBytes("LONGWELL.TXT", LongWellFile());
  const ChartRequest request = BenchmarkRequest();
  constexpr int Wells = 32;
  for (auto _ : bench) {
    RunInParallel(Wells, 2, [&request](std::size_t i) {
      ChartWell(request, "LONGWELL.TXT", "W" + std::to_string(i) + ".png");
    });
  }
  bench.SetItemsProcessed(bench.iterations() * Wells);
}
BENCHMARK(BM_ChartWellsOnTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wellrun
