// Runs that begin at the main menu (a saved configuration with the given
// adapter, "N" to the configuration question), with or without a well
// loaded, and a well loaded directly for tests that call one operation.
#pragma once

#include <string_view>

#include "support/Scenario.h"
#include "welldata/LoadWell.h"

namespace wellrun::testing {

inline void StartAtMenu(Scenario& run, int graphicsCard = 3) {
  WriteFileBytes("WELLRUN.CNF", ConfigurationLine("ACME", "", graphicsCard));
  run.keys.TypeLine("N");
}

// WELL1.TXT, the only well file, picked with menu "1": the picker's cursor
// starts on it, so Enter takes it (as "WELL1   .TXT", the eight cells read
// off the screen).
inline void StartWithWell(Scenario& run, std::string_view wellBytes, int graphicsCard = 3) {
  StartAtMenu(run, graphicsCard);
  WriteFileBytes("WELL1.TXT", wellBytes);
  run.keys.Type("1");
  run.keys.Key(Keys::Enter);
}

// WELL1.TXT loaded into the scenario's state without running the program.
inline void LoadDirectly(Scenario& run, std::string_view wellBytes) {
  WriteFileBytes("WELL1.TXT", wellBytes);
  LoadWell(run.console, run.state, "WELL1.TXT");
}

}  // namespace wellrun::testing
