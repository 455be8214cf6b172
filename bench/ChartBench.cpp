// How long a chart takes: the VGA logarithmic chart of a long well with a
// forecast range, drawn alone, drawn and encoded as PNG, and the whole chart
// with its image file and key wait; the VGA linear chart for comparison.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "charts/DrawLinearChart.h"
#include "charts/DrawLogChart.h"
#include "console/Console.h"
#include "graphics/PngEncoder.h"
#include "headless/HeadlessFrontend.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

// A well of `rows` daily readings, declining like a producing well, shown
// from row 1 to `rows` on an axis running to `axisEnd` (the dates of the
// forecast range filled in, as the forecast dialogue does).
std::unique_ptr<ProgramState> LongWell(int rows, int axisEnd) {
  auto state = std::make_unique<ProgramState>();
  state->Configuration.CompanyName = "BENCHMARK PETROLEUM";
  state->WorkingFileName = "LONGWELL.TXT";
  int month = 1, day = 1, year = 1980;
  for (int i = 1; i <= axisEnd; ++i) {
    WellRecord& r = state->WellTable[i];
    r.date = std::to_string(month) + "/" + (day < 10 ? "0" : "") + std::to_string(day) + "/" +
             std::to_string(year);
    if (++day > 28) {  // 28-day months are enough for the axis
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
    if (i > rows) continue;
    const auto t = static_cast<float>(i);
    r.pressure = 2500.0F * std::exp(-0.0005F * t);
    r.gas = 15000.0F * std::exp(-0.001F * t) * (1.0F + 0.1F * std::sin(t / 9.0F));
    r.oil = 300.0F * std::exp(-0.0015F * t);
    r.water = 20.0F + 0.2F * t;
    RaiseMaxReading(state->MaxReading, r);
  }
  state->RecordCount = static_cast<float>(rows);
  state->GraphSettings.PeriodStart = 1;
  state->GraphSettings.PeriodEnd = static_cast<float>(rows);
  state->GraphSettings.AxisEnd = static_cast<float>(axisEnd);
  return state;
}

// Arguments: rows of the well, AxisEnd. 1000 rows with a 50 % forecast range
// reach row 2000; 2001 rows fill the table without one.
void WellSizes(benchmark::internal::Benchmark* b) {
  b->Args({1000, 2000})->Args({2001, 2001})->Unit(benchmark::kMicrosecond);
}

void BM_PaintLogChartVga(benchmark::State& bench) {
  const auto state = LongWell(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
  HeadlessFrontend frontend;
  Console console(frontend);
  for (auto _ : bench) {
    PaintLogChart(console, *state, Adapter::Vga);
    benchmark::DoNotOptimize(console.Surface().Pixels().data());
  }
}
BENCHMARK(BM_PaintLogChartVga)->Apply(WellSizes);

void BM_PaintLogChartVgaAndEncodePng(benchmark::State& bench) {
  const auto state = LongWell(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
  HeadlessFrontend frontend;
  Console console(frontend);
  std::size_t bytes = 0;
  for (auto _ : bench) {
    PaintLogChart(console, *state, Adapter::Vga);
    const std::vector<std::uint8_t> png = EncodePng(console.Surface());
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  bench.counters["png_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PaintLogChartVgaAndEncodePng)->Apply(WellSizes);

// The chart as the user gets it: drawn, WELLRUN.PNG written, the key read,
// the text screen restored.
void BM_DrawLogChartVgaWithImageFile(benchmark::State& bench) {
  const testing::TempDir directory;  // the current directory, where WELLRUN.PNG goes
  const auto state = LongWell(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
  for (auto _ : bench) {
    HeadlessFrontend frontend;  // fresh each time: it keeps every presented screen
    frontend.Type("x");
    Console console(frontend);
    DrawLogChart(console, *state, Adapter::Vga);
  }
}
BENCHMARK(BM_DrawLogChartVgaWithImageFile)->Apply(WellSizes);

void BM_PaintLinearChartVga(benchmark::State& bench) {
  const auto state = LongWell(static_cast<int>(bench.range(0)), static_cast<int>(bench.range(1)));
  HeadlessFrontend frontend;
  Console console(frontend);
  for (auto _ : bench) {
    PaintLinearChart(console, *state, Adapter::Vga);
    benchmark::DoNotOptimize(console.Surface().Pixels().data());
  }
}
BENCHMARK(BM_PaintLinearChartVga)->Apply(WellSizes);

}  // namespace
}  // namespace wellrun
