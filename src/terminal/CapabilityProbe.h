// Asks the terminal, before the screen is taken over, which pixel pictures
// it can show: writes the questions on the raw terminal and reads the
// answers until the device attributes come back or a short time is up.
#pragma once

#include <poll.h>

#include <chrono>
#include <string>

#include "terminal/TerminalReplies.h"

namespace wellrun {

struct ProbeResult {
  TerminalAbilities abilities;
  // Input that was not an answer: keys typed while waiting, in order, to be
  // handed on to the key reader.
  std::string typedAhead;
};

// The time of the questions and the waiting for their answers: the steady
// clock and poll(2) for a real terminal; a test gives a clock of its own,
// so that what counts as before and after the deadline is its choice and
// not that of a loaded machine.
class ProbeClock {
 public:
  using Time = std::chrono::steady_clock::time_point;

  virtual ~ProbeClock() = default;
  virtual Time Now() = 0;
  // Waits until input is ready on input.fd or the time until has come, as
  // poll(2) does: above 0 with input.revents set when input (or a hang-up)
  // is there, 0 when the time is up, below 0 with errno on a failure.
  virtual int WaitForInput(pollfd& input, Time until) = 0;
};

// Puts the terminal on inFd into raw input for the time of the questions and
// back as it was. Gives up quietly after deadlineMs (answers still arriving
// later are dropped by the key reader), but reads an answer begun before
// then to its end; nothing when inFd is not a terminal. Timed by the steady
// clock, or by the clock given.
ProbeResult ProbeTerminal(int inFd, int outFd, int deadlineMs);
ProbeResult ProbeTerminal(int inFd, int outFd, int deadlineMs, ProbeClock& clock);

}  // namespace wellrun
