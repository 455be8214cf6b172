// Asks the terminal, before the screen is taken over, which pixel pictures
// it can show: writes the questions on the raw terminal and reads the
// answers until the device attributes come back or a short time is up.
#pragma once

#include <string>

#include "terminal/TerminalReplies.h"

namespace wellrun {

struct ProbeResult {
  TerminalAbilities abilities;
  // Input that was not an answer: keys typed while waiting, in order, to be
  // handed on to the key reader.
  std::string typedAhead;
};

// Puts the terminal on inFd into raw input for the time of the questions and
// back as it was. Gives up quietly after deadlineMs (answers still arriving
// later are dropped by the key reader); nothing when inFd is not a terminal.
ProbeResult ProbeTerminal(int inFd, int outFd, int deadlineMs);

}  // namespace wellrun
