#include "terminal/SignalRestore.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "files/TemporaryFile.h"
#include "files/WriteAll.h"

namespace wellrun {
namespace {

// Every signal whose default action ends the process, but SIGXFSZ (ignored
// instead) and SIGKILL (which cannot be caught); the real-time signals are
// added at run time.
constexpr int EndingSignals[] = {
    SIGSEGV,   SIGABRT, SIGBUS,  SIGFPE,  SIGILL,    SIGSYS,  SIGTRAP, SIGTERM, SIGHUP,  SIGINT,
    SIGQUIT,   SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE, SIGPOLL,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// Everything the handler needs, set up beforehand: it may not allocate.
struct RestoreState {
  volatile sig_atomic_t armed = 0;
  int outFd = -1;
  int inFd = -1;
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
  bool haveModes = false;
  termios modes{};
  // By signal number.
  std::array<struct sigaction, NSIG> previous{};
  std::array<bool, NSIG> installed{};
  struct sigaction previousFileSize {};
  bool fileSizeIgnored = false;
};

RestoreState state;

template <typename Action>
void ForEachEndingSignal(Action action) {
  for (const int signal : EndingSignals) action(signal);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) action(signal);
}

void OnSignal(int signal) {
  const auto at = static_cast<std::size_t>(signal);
  // A signal that was ignored before, caught in the moment its handler was
  // being put back: it stays ignored.
  if (!state.installed[at]) return;
  if (state.armed) {
    state.armed = 0;
    // Nothing more can be done in a handler for a terminal that takes no more.
    static_cast<void>(WriteAll(state.outFd, state.reset.data(), state.resetLength));
    if (state.haveModes) tcsetattr(state.inFd, TCSANOW, &state.modes);
  }
  // A save that was writing its temporary file leaves none behind.
  RemoveTemporaryFileOnSignal();
  // Hand the signal on to what was there before (usually the default action:
  // the process ends, with a core dump for a crash).
  sigaction(signal, &state.previous[at], nullptr);
  state.installed[at] = false;
  raise(signal);
}

}  // namespace

void SignalRestore::Install() {
  ForEachEndingSignal([](int signal) {
    const auto at = static_cast<std::size_t>(signal);
    if (signal <= 0 || signal >= NSIG || state.installed[at]) return;
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    // One call each, which also tells what was there before.
    state.installed[at] = true;
    if (sigaction(signal, &action, &state.previous[at]) != 0) {
      state.installed[at] = false;
    } else if (state.previous[at].sa_handler == SIG_IGN) {
      state.installed[at] = false;
      sigaction(signal, &state.previous[at], nullptr);
    }
  });
  if (!state.fileSizeIgnored) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    state.fileSizeIgnored = sigaction(SIGXFSZ, &ignore, &state.previousFileSize) == 0;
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
  ForEachEndingSignal([](int signal) {
    const auto at = static_cast<std::size_t>(signal);
    if (signal <= 0 || signal >= NSIG || !state.installed[at]) return;
    sigaction(signal, &state.previous[at], nullptr);
    state.installed[at] = false;
  });
  if (state.fileSizeIgnored) {
    sigaction(SIGXFSZ, &state.previousFileSize, nullptr);
    state.fileSizeIgnored = false;
  }
}

}  // namespace wellrun
