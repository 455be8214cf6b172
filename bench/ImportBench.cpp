// Importing a field's daily export (15,634 rows, 2.4 MB, 7 wellbores) into
// monthly wells: both passes over the bytes, without the files written.
#include <benchmark/benchmark.h>

#include <string>

#include "imports/SheetImport.h"
#include "support/FieldExport.h"

namespace {

using namespace wellrun;

void BM_ImportFieldExportMonthly(benchmark::State& run) {
  const std::string bytes = testing::FieldExportText(testing::FieldDays());
  ImportJobRequest request;
  request.columns.wellColumn = "NPD_WELL_BORE_NAME";
  request.monthly = true;
  for (auto _ : run) {
    const ImportOutcome outcome = ImportSpreadsheet(bytes, request);
    benchmark::DoNotOptimize(outcome.wells.size());
  }
  run.SetBytesProcessed(static_cast<std::int64_t>(run.iterations() * bytes.size()));
}
BENCHMARK(BM_ImportFieldExportMonthly)->Unit(benchmark::kMillisecond);

}  // namespace
