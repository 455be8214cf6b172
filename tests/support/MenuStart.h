// How a run starts: a configuration saved in WELLRUN.CNF, so the program
// comes up at its configuration question without a message; answered "N",
// the run is at the main menu, with or without a well loaded. And a well
// loaded directly, for tests that call one operation.
#pragma once

#include <string>
#include <string_view>

#include "support/Scenario.h"
#include "welldata/LoadWell.h"

namespace wellrun::testing {

// The configuration a run finds saved.
struct SavedConfiguration {
  std::string company = "ACME";
  std::string path{};  // the well directory as the program shows it
  int card = 3;        // 1 CGA, 2 EGA, 3 VGA
};

// Writes WELLRUN.CNF in the current directory: the run starts at the
// configuration question.
inline void SaveConfiguration(const SavedConfiguration& saved = {}) {
  WriteFileBytes("WELLRUN.CNF", ConfigurationLine(saved.company, saved.path, saved.card));
}

// The saved configuration, and "N" to the question: the run starts at the menu.
inline void StartAtMenu(Scenario& run, const SavedConfiguration& saved = {}) {
  SaveConfiguration(saved);
  run.keys.TypeLine("N");
}
inline void StartAtMenu(Scenario& run, int graphicsCard) {
  StartAtMenu(run, SavedConfiguration{.card = graphicsCard});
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
