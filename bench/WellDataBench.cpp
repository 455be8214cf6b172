// Loading and listing a full well: the 2001-record file read into the table,
// and the 2001-row listing on the headless console (one frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "model/ProgramState.h"
#include "reports/ListWell.h"
#include "support/TempDir.h"
#include "welldata/LoadWell.h"

namespace {

using namespace wellrun;

// FULL.TXT with 2001 daily records, in the current directory.
void WriteFullWell() {
  // The file is opened in binary mode so each record ends in "\r\n" exactly as written. Row 1, for
  // example, gives "2/11/1980",2999,15007,299,1.5.
  std::ofstream out("FULL.TXT", std::ios::binary);
  for (int row = 1; row <= MaxRows; ++row) {
    out << "\"" << (row % 12 + 1) << "/" << (10 + row % 18) << "/" << (1980 + row / 365) << "\","
        << 3000 - row % 997 << "," << 15000 + row * 7 << "," << 300 - row % 250 << "," << row % 40
        << ".5\r\n";
  }
}

void BM_LoadWell2001(benchmark::State& run) {
  const wellrun::testing::TempDir directory;
  WriteFullWell();
  HeadlessFrontend keys;
  Console console(keys);
  // ProgramState is kept on the heap because it holds a whole well table.
  auto state = std::make_unique<ProgramState>();
  for (auto _ : run) {
    // Each iteration loads the same file into the same state. DoNotOptimize on RecordCount keeps
    // the result of the load in use.
    LoadWell(console, *state, "FULL.TXT");
    benchmark::DoNotOptimize(state->RecordCount);
  }
  // Each iteration counts MaxRows items, so the reported rate is records loaded per second.
  run.SetItemsProcessed(run.iterations() * MaxRows);
}
BENCHMARK(BM_LoadWell2001)->Unit(benchmark::kMicrosecond);

void BM_ListWell2001Headless(benchmark::State& run) {
  const wellrun::testing::TempDir directory;
  WriteFullWell();
  HeadlessFrontend keys;
  keys.keepFrames = false;
  Console console(keys);
  auto state = std::make_unique<ProgramState>();
  // The well is loaded once, before the timed loop, so only the listing is measured.
  LoadWell(console, *state, "FULL.TXT");
  for (auto _ : run) {
    keys.Type("x");
    ListWell(console, *state);
  }
  // The total Presents count is divided by the iteration count to give the frames drawn for one
  // listing.
  run.counters["frames_per_listing"] = benchmark::Counter(static_cast<double>(keys.Presents()) /
                                                          static_cast<double>(run.iterations()));
  run.SetItemsProcessed(run.iterations() * MaxRows);
}
BENCHMARK(BM_ListWell2001Headless)->Unit(benchmark::kMicrosecond);

}  // namespace
