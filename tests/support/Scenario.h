// The program's world on the headless console inside a fresh temporary
// directory: keys from a script, the program state, and the screens
// presented, to look at afterwards. Run() plays the whole program; it is
// linked only into the tests of whole-program runs.
#pragma once

#include <string>
#include <string_view>

#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "model/ProgramState.h"
#include "support/KeyScript.h"
#include "support/ScreenText.h"
#include "support/TempDir.h"

namespace wellrun::testing {

struct Scenario {
  Scenario();

  TempDir dir;
  HeadlessFrontend keys;
  Console console{keys};
  ProgramState state;

  // Runs the program until it ends (or its key script runs out); the exit status.
  int Run();
  // Queues the script's keys after those queued before, then runs the program.
  int Play(const KeyScript& script);
  // The screen presented when the n-th wait for a key began (0-based; negative from the end).
  const Screen& Presented(int n) const;
  // The first presented screen whose text holds the given text, searching from the end.
  const Screen* LastFrameWith(std::string_view text) const;
};

// The configuration line for a company, path and card, as the program writes it.
std::string ConfigurationLine(std::string_view company, std::string_view path, int card);

}  // namespace wellrun::testing
