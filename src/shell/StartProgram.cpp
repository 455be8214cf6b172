#include "shell/StartProgram.h"

#include "base/Failure.h"
#include "console/Console.h"
#include "model/ConfigurationFile.h"
#include "model/ProgramState.h"
#include "shell/ConfigurationScreen.h"
#include "shell/MainMenu.h"
#include "shell/Recovery.h"

namespace wellrun {

void StartProgram(Console& console, ProgramState& state) {
  // Graph defaults, an empty table of MaxRows rows and the default
  // configuration.
  state = ProgramState{};

  // Start-up runs with StartupRecovery armed: a missing or short
  // configuration file, or a failure in the first configuration screen,
  // shows its message and resumes at that screen.
  try {
    ReadConfiguration(state);
  } catch (const Failure& failure) {
    StartupRecovery(console, state, failure.detail, failure.code);
  }
  for (;;) {
    try {
      ConfigurationScreen(console, state);
      break;
    } catch (const Failure& failure) {
      StartupRecovery(console, state, failure.detail, failure.code);
    }
  }

  // From here on GeneralRecovery is armed; the menu loop is its resumption point.
  for (;;) {
    try {
      MainMenu(console, state);
      Dispatch(console, state);
    } catch (const Failure& failure) {
      GeneralRecovery(console, state, failure.code, failure.detail);
    }
  }
}

}  // namespace wellrun
