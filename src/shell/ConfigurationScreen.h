// The welcome and configuration screen: shows the configuration, edits it
// and saves it, re-reads it or starts over.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Clears the screen and draws the banner and the current configuration.
void ShowStatus(Console& console, const ProgramState& state);
void ConfigurationScreen(Console& console, ProgramState& state);

}  // namespace wellrun
