// What the terminal frontend costs: bytes written to the terminal for a
// first menu frame, for a redraw of an unchanged frame and for a one-key
// change, and the time of a present, on a pseudo-terminal of type
// xterm-256color in a UTF-8 locale; and the whole program's first frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "console/Console.h"
#include "console/Screen.h"
#include "graphics/Graphics.h"
#include "headless/HeadlessFrontend.h"
#include "model/ProgramState.h"
#include "reports/ListWell.h"
#include "shell/MainMenu.h"
#include "terminal/TerminalFrontend.h"

namespace wellrun {
namespace {

// An 80 x 25 pseudo-terminal whose output the benchmark reads and counts.
class CountingTerminal {
 public:
  CountingTerminal() {
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) std::abort();
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    out_ = fdopen(dup(slave_), "w");
    in_ = fdopen(dup(slave_), "r");
    // The frontend follows the locale: the glyphs measured are UTF-8.
    setenv("LC_ALL", "C.UTF-8", 1);
    TerminalOptions options{out_, in_, "xterm-256color", false};
    frontend = std::make_unique<TerminalFrontend>(options);
    startBytes = Count(200);
  }
  ~CountingTerminal() {
    frontend.reset();
    Count(0);
    std::fclose(out_);
    std::fclose(in_);
    close(slave_);
    close(master_);
  }

  // Bytes written since the last count: waits up to firstMs for output to
  // begin, then until none has come for 20 ms (0: only what is there).
  long Count(int firstMs) {
    long total = 0;
    int wait = firstMs;
    for (;;) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, wait) <= 0) break;
      char buffer[8192];
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) break;
      total += n;
      wait = firstMs > 0 ? 20 : 0;
    }
    return total;
  }

  std::unique_ptr<TerminalFrontend> frontend;
  long startBytes = 0;

 private:
  int master_ = -1;
  int slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
};

void Write(Screen& screen, int row, int col, const std::string& text, std::uint8_t fg,
           std::uint8_t bg = 0) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.Put(row, col + static_cast<int>(i), {static_cast<std::uint8_t>(text[i]), fg, bg});
  }
}

// The real main menu, as MainMenu draws it on a console.
Screen MenuFrame() {
  HeadlessFrontend keys;
  Console console(keys);
  console.SetDateText("03-07-1988");
  ProgramState state;
  state.Configuration.CompanyName = "PETRO ENGINEERING COMPANY";
  state.WorkingFileName = "WELL07  .TXT";
  keys.Type("x");
  MainMenu(console, state);
  return keys.LastScreen();
}

// The listing of a 2001-row well as the screen shows it when it waits for
// its key: the one frame the whole listing costs.
Screen ListingFrame() {
  HeadlessFrontend keys;
  Console console(keys);
  console.SetDateText("03-07-1988");
  auto state = std::make_unique<ProgramState>();
  state->WorkingFileName = "WELL07  .TXT";
  for (int row = 1; row <= MaxRows; ++row) {
    WellRecord& record = state->WellTable[row];
    record.date = std::to_string(row % 12 + 1) + "/" + std::to_string(10 + row % 18) + "/" +
                  std::to_string(1980 + row / 365);
    record.pressure = static_cast<float>(3000 - row % 997);
    record.gas = static_cast<float>(15000 + row * 7);
    record.oil = static_cast<float>(300 - row % 250);
    record.water = static_cast<float>(row % 40) + 0.5f;
  }
  state->RecordCount = MaxRows;
  keys.Type("x");
  ListWell(console, *state);
  return keys.LastScreen();
}

void BM_FirstMenuFrame(benchmark::State& state) {
  long startBytes = 0;
  long frameBytes = 0;
  const Screen menu = MenuFrame();
  for (auto _ : state) {
    state.PauseTiming();
    auto terminal = std::make_unique<CountingTerminal>();
    state.ResumeTiming();
    terminal->frontend->Present(menu, nullptr);
    state.PauseTiming();
    startBytes = terminal->startBytes;
    frameBytes = terminal->Count(200);
    terminal.reset();
    state.ResumeTiming();
  }
  state.counters["start_bytes"] = static_cast<double>(startBytes);
  state.counters["first_frame_bytes"] = static_cast<double>(frameBytes);
}
BENCHMARK(BM_FirstMenuFrame)->Iterations(20)->Unit(benchmark::kMicrosecond);

// The menu drawn again after an operation returned: same cells, new version.
void BM_RedrawUnchangedFrame(benchmark::State& state) {
  CountingTerminal terminal;
  Screen menu = MenuFrame();
  terminal.frontend->Present(menu, nullptr);
  terminal.Count(200);
  long bytes = 0;
  for (auto _ : state) {
    menu.Touch();
    terminal.frontend->Present(menu, nullptr);
  }
  bytes += terminal.Count(100);
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RedrawUnchangedFrame);

// One typed character echoed in a line input.
void BM_PresentOneKeyEcho(benchmark::State& state) {
  CountingTerminal terminal;
  Screen menu = MenuFrame();
  terminal.frontend->Present(menu, nullptr);
  terminal.Count(200);
  long bytes = 0;
  std::uint8_t key = '1';
  for (auto _ : state) {
    key = key == '7' ? '1' : static_cast<std::uint8_t>(key + 1);
    menu.Put(13, 12, {key, 11, 0});
    terminal.frontend->Present(menu, nullptr);
    state.PauseTiming();
    bytes += terminal.Count(0);
    state.ResumeTiming();
  }
  bytes += terminal.Count(100);
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentOneKeyEcho);

// The whole 2001-row listing reaches the terminal as one frame: the bytes
// written when the menu gives way to it.
void BM_ListingOf2001Rows(benchmark::State& state) {
  const Screen menu = MenuFrame();
  const Screen listing = ListingFrame();
  CountingTerminal terminal;
  terminal.frontend->Present(menu, nullptr);
  terminal.Count(200);
  long bytes = 0;
  for (auto _ : state) {
    terminal.frontend->Present(listing, nullptr);
    state.PauseTiming();
    bytes += terminal.Count(50);
    terminal.frontend->Present(menu, nullptr);
    terminal.Count(50);
    state.ResumeTiming();
  }
  state.counters["listing_frame_bytes"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ListingOf2001Rows)->Iterations(10)->Unit(benchmark::kMicrosecond);

// Whole-screen changes: the menu and a listing in turn.
void BM_PresentChangedFrame(benchmark::State& state) {
  CountingTerminal terminal;
  const Screen frames[2] = {MenuFrame(), ListingFrame()};
  long bytes = 0;
  int next = 0;
  for (auto _ : state) {
    terminal.frontend->Present(frames[next], nullptr);
    next ^= 1;
    state.PauseTiming();
    bytes += terminal.Count(0);
    state.ResumeTiming();
  }
  bytes += terminal.Count(100);
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentChangedFrame);

// A VGA chart-like frame shown as character cells: two frames in turn, the
// second with one more curve, so every present copies, renders and diffs.
void BM_PresentGraphicsFrame(benchmark::State& state) {
  CountingTerminal terminal;
  Graphics frames[2];
  for (Graphics& graphics : frames) {
    graphics.SetMode(ScreenMode::Vga);
    graphics.SetViewport(60, 15, 630, 440, 1, 7);
    graphics.SetWindow(1, 0, 100, 1000);
    for (int i = 1; i < 100; ++i) {
      graphics.Line(static_cast<float>(i), static_cast<float>(900 - i * 7),
                    static_cast<float>(i + 1), static_cast<float>(900 - (i + 1) * 7), 14, 0xFFFF);
    }
  }
  for (int i = 1; i < 100; ++i) {
    frames[1].Line(static_cast<float>(i), static_cast<float>(100 + i * 5),
                   static_cast<float>(i + 1), static_cast<float>(100 + (i + 1) * 5), 11, 0xFFFF);
  }
  Screen grid(80, 60);
  Write(grid, 1, 1, "PETRO ENGINEERING COMPANY", 15);
  Write(grid, 1, 62, "FILE: WELL-07", 15);
  Write(grid, 57, 6, "1/88", 15);
  Write(grid, 60, 1, "03-07-1988", 15);
  long bytes = 0;
  int next = 0;
  for (auto _ : state) {
    terminal.frontend->Present(grid, &frames[next]);
    next ^= 1;
    state.PauseTiming();
    bytes += terminal.Count(0);
    state.ResumeTiming();
  }
  bytes += terminal.Count(100);
  state.counters["bytes_per_present"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentGraphicsFrame)->Unit(benchmark::kMicrosecond);

// The real program's start, as a person sees it: from starting the process
// on an 80 x 25 pseudo-terminal to the moment its first screen (the
// configuration's welcome question) has arrived, with WELLRUN.CNF in place
// and no questions to the terminal (as inside tmux). The program is
// $WELLRUN_PROGRAM, else ./wellrun (the build directory's).
void BM_ProgramFirstFrame(benchmark::State& state) {
  const char* named = std::getenv("WELLRUN_PROGRAM");
  const std::string program =
      std::filesystem::absolute(named != nullptr ? named : "./wellrun").string();
  if (access(program.c_str(), X_OK) != 0) {
    state.SkipWithError("no program to start: set WELLRUN_PROGRAM");
    return;
  }
  char directory[] = "/tmp/wellrun-bench-XXXXXX";
  if (mkdtemp(directory) == nullptr) std::abort();
  std::filesystem::create_directory(std::filesystem::path(directory) / "WELLS");
  std::ofstream(std::filesystem::path(directory) / "WELLRUN.CNF") << "\"BENCH\",\"WELLS\\\",3\r\n";
  // Everything the child needs, made before the fork.
  const std::string question = "(Y or N) ?";
  char term[] = "TERM=xterm-256color";
  char tmux[] = "TMUX=/tmp/bench,1,0";
  char locale[] = "LC_ALL=C.UTF-8";
  char* environment[] = {term, tmux, locale, nullptr};
  char* arguments[] = {const_cast<char*>(program.c_str()), nullptr};
  for (auto _ : state) {
    int master = -1;
    int slave = -1;
    winsize size{25, 80, 0, 0};
    if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(slave, 0);
      dup2(slave, 1);
      dup2(slave, 2);
      if (chdir(directory) != 0) _exit(126);
      execve(arguments[0], arguments, environment);
      _exit(127);
    }
    close(slave);
    std::string seen;
    while (seen.find(question) == std::string::npos) {
      pollfd p{master, POLLIN, 0};
      if (poll(&p, 1, 5000) <= 0) break;
      char buffer[8192];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      seen.append(buffer, static_cast<std::size_t>(n));
    }
    state.PauseTiming();
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(master);
    state.ResumeTiming();
    if (seen.find(question) == std::string::npos) {
      state.SkipWithError(("no first screen: " + seen.substr(0, 200)).c_str());
      break;
    }
  }
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_ProgramFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(200)->UseRealTime();

}  // namespace
}  // namespace wellrun
