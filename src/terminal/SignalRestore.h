// Puts the terminal back when the process is ended by a signal while it is
// in full-screen mode: a crash, SIGTERM, SIGHUP, SIGINT or SIGQUIT from
// outside, and every other signal whose default action ends the process
// (SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, the real-time signals ...).
// Leaves the alternate screen, shows the cursor, resets colours and restores
// the keyboard modes, then lets the signal take its usual course. SIGXFSZ
// is ignored instead, so that a write beyond a file-size limit fails with
// an error the file layer reports (EFBIG) rather than ending the program
// in the middle of a save.
#pragma once

#include <termios.h>

#include <string_view>

namespace wellrun {

class SignalRestore {
 public:
  // Installs the handlers, not yet armed, and ignores SIGXFSZ. Signals that
  // are ignored (a run under nohup) stay ignored. Called before the
  // terminal is set up, so that the curses library keeps its hands off
  // these signals.
  static void Install();
  // From now on a signal writes resetBytes to outFd and, when modes is not
  // null, puts those terminal modes back on inFd. Only write(2) and
  // tcsetattr(3) run in the handler: both are safe there.
  static void Arm(int outFd, int inFd, std::string_view resetBytes, const termios* modes);
  static void Disarm();
  // Puts back the handlers (and the SIGXFSZ action) that were there before Install.
  static void Uninstall();
};

}  // namespace wellrun
