// The cost of a whole chart on the graphics surface: a VGA frame with its
// grid and 2000 curve segments, the PNG of such a frame, and lines that run
// far outside the window.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "charts/ChartImage.h"
#include "graphics/Graphics.h"
#include "graphics/PngEncoder.h"

namespace wellrun {
namespace {

constexpr int ChartRows = 401;  // 400 segments for each of five curves

struct Readings {
  std::vector<float> pressure, gas, oil, water, gor;
  float max = 0;
};

// Declining production with noise; a few GOR values far above the scale.
const Readings& History() {
  static const Readings readings = [] {
    Readings r;
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(0.8F, 1.2F);
    for (int i = 0; i < ChartRows; ++i) {
      const float decline = std::exp(-static_cast<float>(i) / 200.0F);
      r.pressure.push_back(3000.0F * decline * noise(random));
      r.gas.push_back(5000.0F * decline * noise(random));
      r.oil.push_back(i % 50 == 0 ? 0.001F : 800.0F * decline * noise(random));
      r.water.push_back(200.0F * (1.0F - decline) * noise(random));
      r.gor.push_back(r.gas.back() / r.oil.back());
      for (float v : {r.pressure.back(), r.gas.back(), r.oil.back(), r.water.back()}) {
        r.max = std::max(r.max, v);
      }
    }
    return r;
  }();
  return readings;
}

void DrawChart(Graphics& g) {
  const Readings& r = History();
  const float top = r.max + 10;
  g.SetMode(ScreenMode::Vga);
  g.SetViewport(60, 15, 630, 440, 1, 7);
  g.SetWindow(1, 0, ChartRows, top);
  for (int k = 0; k < 46; ++k) {  // as many full-width grid lines as the log chart has
    const float y = top * static_cast<float>(k) / 45.0F;
    g.Line(1, y, ChartRows, y, 7, 0xAAAA);
  }
  const std::vector<float>* curves[] = {&r.pressure, &r.gas, &r.oil, &r.water, &r.gor};
  const int colours[] = {14, 11, 10, 15, 12};
  for (int i = 1; i < ChartRows; ++i) {
    for (int c = 0; c < 5; ++c) {
      const std::vector<float>& v = *curves[c];
      g.Line(static_cast<float>(i), v[i - 1], static_cast<float>(i + 1), v[i], colours[c], 0xFFFF);
    }
  }
}

void BM_ChartFrameVga(benchmark::State& state) {
  Graphics g;
  for (auto _ : state) {
    DrawChart(g);
    benchmark::DoNotOptimize(g.Pixels().data());
  }
  state.counters["segments"] = 5 * (ChartRows - 1) + 46;
}
BENCHMARK(BM_ChartFrameVga)->Unit(benchmark::kMicrosecond);

void BM_EncodePngVga(benchmark::State& state) {
  Graphics g;
  DrawChart(g);
  std::size_t size = 0;
  for (auto _ : state) {
    const std::vector<std::uint8_t> png = EncodePng(g);
    size = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_EncodePngVga)->Unit(benchmark::kMicrosecond);

void BM_ChartAndPngFileVga(benchmark::State& state) {
  Graphics g;
  const std::string path = "/tmp/wellrun-bench-" + std::to_string(::getpid()) + ".png";
  for (auto _ : state) {
    DrawChart(g);
    benchmark::DoNotOptimize(WriteChartImage(path, g).code);
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_ChartAndPngFileVga)->Unit(benchmark::kMicrosecond);

// A segment from a point on the chart to a value 1e30 above the window top:
// only the visible pixels are stepped.
void BM_LineToFarValue(benchmark::State& state) {
  Graphics g;
  g.SetMode(ScreenMode::Vga);
  g.SetViewport(60, 15, 630, 440, std::nullopt, std::nullopt);
  g.SetWindow(1, 0, 401, 100);
  for (auto _ : state) {
    g.Line(200, 50, 201, 1e30F, 12, 0xFFFF);
    benchmark::DoNotOptimize(g.Pixels().data());
  }
}
BENCHMARK(BM_LineToFarValue);

}  // namespace
}  // namespace wellrun
