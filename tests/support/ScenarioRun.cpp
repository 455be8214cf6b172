// The whole program played on a scenario's console: only tests of
// whole-program runs link this.
#include "base/Failure.h"
#include "shell/StartProgram.h"
#include "support/Scenario.h"

namespace wellrun::testing {

int Scenario::Run() {
  try {
    StartProgram(console, state);
  } catch (const ProgramEnd& end) {
    return end.status;
  }
}

int Scenario::Play(const KeyScript& script) {
  Queue(keys, script);
  return Run();
}

}  // namespace wellrun::testing
