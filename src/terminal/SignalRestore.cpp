#include "terminal/SignalRestore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "files/WriteAll.h"

namespace wellrun {
namespace {

constexpr std::array<int, 9> RestoredSignals = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL,
                                                SIGTERM, SIGHUP,  SIGINT, SIGQUIT};

// Everything the handler needs, set up beforehand: it may not allocate.
struct RestoreState {
  volatile sig_atomic_t armed = 0;
  int outFd = -1;
  int inFd = -1;
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
  bool haveModes = false;
  termios modes{};
  std::array<struct sigaction, RestoredSignals.size()> previous{};
  std::array<bool, RestoredSignals.size()> installed{};
};

RestoreState state;

void OnSignal(int signal) {
  if (state.armed) {
    state.armed = 0;
    WriteAll(state.outFd, state.reset.data(), state.resetLength);
    if (state.haveModes) tcsetattr(state.inFd, TCSANOW, &state.modes);
  }
  // Hand the signal on to what was there before (usually the default action:
  // the process ends, with a core dump for a crash).
  for (std::size_t i = 0; i < RestoredSignals.size(); ++i) {
    if (RestoredSignals[i] == signal && state.installed[i]) {
      sigaction(signal, &state.previous[i], nullptr);
      state.installed[i] = false;
    }
  }
  raise(signal);
}

}  // namespace

void SignalRestore::Install() {
  for (std::size_t i = 0; i < RestoredSignals.size(); ++i) {
    if (state.installed[i]) continue;
    struct sigaction current {};
    sigaction(RestoredSignals[i], nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    if (sigaction(RestoredSignals[i], &action, &state.previous[i]) == 0) state.installed[i] = true;
  }
}

void SignalRestore::Arm(int outFd, int inFd, std::string_view resetBytes, const termios* modes) {
  state.armed = 0;
  state.outFd = outFd;
  state.inFd = inFd;
  state.resetLength = std::min(resetBytes.size(), state.reset.size());
  // An empty text may have no data at all, which memcpy must not be given.
  if (state.resetLength > 0) std::memcpy(state.reset.data(), resetBytes.data(), state.resetLength);
  state.haveModes = modes != nullptr;
  if (modes) state.modes = *modes;
  state.armed = 1;
}

void SignalRestore::Disarm() { state.armed = 0; }

void SignalRestore::Uninstall() {
  Disarm();
  for (std::size_t i = 0; i < RestoredSignals.size(); ++i) {
    if (!state.installed[i]) continue;
    sigaction(RestoredSignals[i], &state.previous[i], nullptr);
    state.installed[i] = false;
  }
}

}  // namespace wellrun
