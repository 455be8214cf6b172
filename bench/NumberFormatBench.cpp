// Costs of the number forms per value: number text, print-using templates,
// number reading and the reading of well-file records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "formats/FileItemReader.h"
#include "formats/NumberReading.h"
#include "formats/NumberText.h"
#include "formats/PrintUsing.h"
#include "formats/RecordWriter.h"

namespace wellrun {
namespace {

// Readings as a listing meets them: whole numbers, fractions, thirds, large and tiny values.
const std::vector<float>& Readings() {
  static const std::vector<float> values = {
      2500.0f,    15000.0f,    300.0f,    20.0f,       1234.5f,  0.25f,  1.0f / 3.0f, 2.345f,
      1234567.8f, 12345678.0f, 0.000012f, 99999999.0f, 14800.0f, 290.0f, 0.1f,        7.0f / 9.0f};
  return values;
}

void BM_NumberTextFloat(benchmark::State& state) {
  const auto& values = Readings();
  for (auto _ : state) {
    for (float v : values) benchmark::DoNotOptimize(PrintForm(v));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
}
BENCHMARK(BM_NumberTextFloat);

void BM_StrFormDoubleYear(benchmark::State& state) {
  double year = 1988;
  for (auto _ : state) benchmark::DoNotOptimize(StrForm(year + 1.0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StrFormDoubleYear);

void BM_PrintUsing(benchmark::State& state) {
  const char* templates[] = {"###,###", "######,###", "####,###.##"};
  const char* tmpl = templates[state.range(0)];
  const auto& values = Readings();
  for (auto _ : state) {
    for (float v : values) benchmark::DoNotOptimize(PrintUsing(tmpl, v));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * values.size()));
  state.SetLabel(tmpl);
}
BENCHMARK(BM_PrintUsing)->DenseRange(0, 2);

void BM_ReadNumber(benchmark::State& state) {
  const char* texts[] = {"2500", "15000", "1.234568E+07", ".3333333", "2.345", "-12.5"};
  for (auto _ : state) {
    for (const char* t : texts) benchmark::DoNotOptimize(ReadNumber(t));
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(texts)));
}
BENCHMARK(BM_ReadNumber);

// A full well file of 2001 records, read back record by record.
void BM_ReadWellFile(benchmark::State& state) {
  std::string file;
  for (int i = 0; i < 2001; ++i) {
    file += RecordWriter()
                .Text(std::to_string(i % 12 + 1) + "/01/" + std::to_string(1900 + i / 12))
                .Number(2500.0f - static_cast<float>(i) * 0.25f)
                .Number(15000.0f + static_cast<float>(i))
                .Number(300.0f / static_cast<float>(i + 1))
                .Number(20.0f)
                .Line();
  }
  for (auto _ : state) {
    FileItemReader reader(file);
    while (!reader.AtEnd()) {
      benchmark::DoNotOptimize(reader.ReadText());
      for (int k = 0; k < 4; ++k) benchmark::DoNotOptimize(reader.ReadNumber());
    }
  }
  state.SetItemsProcessed(state.iterations() * 2001);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadWellFile);

}  // namespace
}  // namespace wellrun
