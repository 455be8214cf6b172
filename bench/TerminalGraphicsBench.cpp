// What showing one VGA chart frame in a terminal costs, each way it can be
// shown: the time to encode it as a sixel picture, as a kitty PNG stream and
// as character cells (also under callgrind: the instructions of
// RenderFrameOnTerminal), and the bytes a present writes to a pseudo-terminal
// that answers the start-up questions like a terminal of that kind.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "charts/DrawLogChart.h"
#include "console/Console.h"
#include "graphics/PngEncoder.h"
#include "headless/HeadlessFrontend.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"
#include "model/WellTable.h"
#include "terminal/TerminalFrontend.h"
#include "terminal/pictures/CellRendering.h"
#include "terminal/pictures/KittyImage.h"
#include "terminal/pictures/PaletteImage.h"
#include "terminal/pictures/SixelImage.h"

namespace wellrun {
namespace {

// The VGA logarithmic chart of a well of 500 daily readings, its text grid
// and a second frame with one more mark, so that presents alternate.
struct ChartFrames {
  Graphics frame;
  Graphics other;
  Screen text;
};

const ChartFrames& Chart() {
  static const ChartFrames chart = [] {
    auto state = std::make_unique<ProgramState>();
    state->Configuration.CompanyName = "BENCHMARK PETROLEUM";
    state->WorkingFileName = "WELL1.TXT";
    const int rows = 500;
    for (int i = 1; i <= rows; ++i) {
      WellRecord& r = state->WellTable[i];
      r.date = std::to_string((i / 28) % 12 + 1) + "/" + std::to_string(i % 28 + 1) + "/" +
               std::to_string(1988 + i / 336);
      const auto t = static_cast<float>(i);
      r.pressure = 2500.0F * std::exp(-0.001F * t);
      r.gas = 15000.0F * std::exp(-0.002F * t) * (1.0F + 0.1F * std::sin(t / 9.0F));
      r.oil = 300.0F * std::exp(-0.003F * t);
      r.water = 20.0F + 0.3F * t;
      RaiseMaxReading(state->MaxReading, r);
    }
    state->RecordCount = static_cast<float>(rows);
    state->GraphSettings.PeriodStart = 1;
    state->GraphSettings.PeriodEnd = static_cast<float>(rows);
    state->GraphSettings.AxisEnd = static_cast<float>(rows);
    HeadlessFrontend frontend;
    Console console(frontend);
    PaintLogChart(console, *state, Adapter::Vga);
    ChartFrames frames{console.Surface(), console.Surface(), console.Text()};
    frames.other.DrawCell(30, 40, '*', 13, 0);
    return frames;
  }();
  return chart;
}

void BM_EncodeSixel(benchmark::State& state) {
  const PaletteImage frame = CopySurface(Chart().frame);
  const PixelSize size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string picture = SixelShowImage(frame, size);
    bytes = picture.size();
    benchmark::DoNotOptimize(picture.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
// The frame's own size, and the 4:3 box of a 100 x 40 window of 10 x 20 pixel cells.
BENCHMARK(BM_EncodeSixel)->Args({640, 480})->Args({1000, 750})->Unit(benchmark::kMillisecond);

void BM_EncodeKitty(benchmark::State& state) {
  const Graphics& frame = Chart().frame;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string picture = KittyShowImage(EncodePng(frame), KittyImageId, 100, 38);
    bytes = picture.size();
    benchmark::DoNotOptimize(picture.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeKitty)->Unit(benchmark::kMillisecond);

void BM_RenderCells(benchmark::State& state) {
  const PaletteImage frame = CopySurface(Chart().frame);
  const int cols = static_cast<int>(state.range(0));
  const int rows = static_cast<int>(state.range(1));
  for (auto _ : state) {
    const auto cells = RenderFrameOnTerminal(frame, Chart().text, cols, rows, 0, 0);
    benchmark::DoNotOptimize(cells.data());
  }
}
BENCHMARK(BM_RenderCells)
    ->Args({80, 25})
    ->Args({100, 40})
    ->Args({200, 60})
    ->Unit(benchmark::kMillisecond);

// A 100 x 40 pseudo-terminal of 10 x 20 pixel cells that answers the
// start-up questions with `answer` and counts what is written to it, read
// all the time on a thread of its own.
class AnsweringTerminal {
 public:
  explicit AnsweringTerminal(std::string answer, bool multiplexer) : answer_(std::move(answer)) {
    winsize size{40, 100, 1000, 800};
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    out_ = fdopen(dup(slave_), "w");
    in_ = fdopen(dup(slave_), "r");
    reader_ = std::thread([this] { Read(); });
    // The frontend follows the locale: the cells measured are UTF-8 braille.
    setenv("LC_ALL", "C.UTF-8", 1);
    TerminalOptions options{.out = out_,
                            .in = in_,
                            .terminalType = "xterm-256color",
                            .restoreOnSignals = false,
                            .insideMultiplexer = multiplexer};
    frontend = std::make_unique<TerminalFrontend>(options);
  }
  ~AnsweringTerminal() {
    frontend.reset();
    stop_ = true;
    reader_.join();
    std::fclose(out_);
    std::fclose(in_);
    close(slave_);
    close(master_);
  }
  // Bytes written since the last call, once the terminal has been quiet for 20 ms.
  long Take() {
    long before = -1;
    while (bytes_.load() != before) {
      before = bytes_.load();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return bytes_.exchange(0);
  }

  std::unique_ptr<TerminalFrontend> frontend;

 private:
  void Read() {
    std::string heard;
    bool answered = false;
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 5) <= 0) continue;
      char buffer[65536];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      bytes_ += n;
      if (!answered) {
        heard.append(buffer, static_cast<std::size_t>(n));
        if (heard.find("\x1b[c") != std::string::npos) {
          answered = true;
          if (write(master_, answer_.data(), answer_.size()) < 0) std::abort();
        }
      }
    }
  }

  std::string answer_;
  int master_ = -1;
  int slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::atomic<long> bytes_{0};
};

// The first present of a chart after the menu, then presents that each show
// the other frame: a pixel picture is sent whole every time, character cells
// only where they changed.
void PresentChart(benchmark::State& state, const std::string& answer, bool multiplexer) {
  AnsweringTerminal terminal(answer, multiplexer);
  terminal.Take();
  const ChartFrames& chart = Chart();
  // The chart drawn over the menu: the whole frame.
  terminal.frontend->Present(Screen(80, 25), nullptr);
  terminal.Take();
  terminal.frontend->Present(chart.text, &chart.other);
  state.counters["first_present_bytes"] = static_cast<double>(terminal.Take());
  const Graphics* frames[2] = {&chart.frame, &chart.other};
  long bytes = 0;
  int next = 0;
  for (auto _ : state) {
    terminal.frontend->Present(chart.text, frames[next]);
    next ^= 1;
    state.PauseTiming();
    bytes += terminal.Take();
    state.ResumeTiming();
  }
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_PresentChartSixel(benchmark::State& state) {
  PresentChart(state, "\x1b[?2;0;1000;1000S\x1b[?63;1;2;4;6;22c", false);
}
BENCHMARK(BM_PresentChartSixel)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_PresentChartKitty(benchmark::State& state) {
  PresentChart(state, "\x1b_Gi=31;OK\x1b\\\x1b[?62;22c", false);
}
BENCHMARK(BM_PresentChartKitty)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_PresentChartITerm(benchmark::State& state) {
  PresentChart(state, "\x1bP>|WezTerm 20230712-072601-f4abf8fd\x1b\\\x1b[?65;4;22c", false);
}
BENCHMARK(BM_PresentChartITerm)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_PresentChartCellsInTmux(benchmark::State& state) { PresentChart(state, "", true); }
BENCHMARK(BM_PresentChartCellsInTmux)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wellrun
