// The program shell: start-up, the main menu with its dispatch, the two
// recoveries, and the configuration with its screen and file.
#pragma once

#include <string>
#include <string_view>

#include "console/Console.h"
#include "shell/ProgramState.h"

namespace wellrun {

// The program's entry: start-up, the first configuration screen, then the
// menu loop. It never returns; the run ends by throwing ProgramEnd.
[[noreturn]] void StartProgram(Console& console, ProgramState& state);

// Clears the screen, draws the menu and reads one key into MenuKey.
void MainMenu(Console& console, ProgramState& state);
// Runs the operation MenuKey chooses.
void Dispatch(Console& console, ProgramState& state);

// The recoveries: write their message on row 10, wait for a key.
void StartupRecovery(Console& console, ProgramState& state);
void GeneralRecovery(Console& console, ProgramState& state, int failureCode);

inline constexpr const char* ConfigurationFileName = "WELLRUN.CNF";

void ReadConfiguration(ProgramState& state);
// The items of a configuration file's bytes into the configuration, each
// stored as soon as it has been read (what ReadConfiguration does with the file).
void ParseConfiguration(std::string_view bytes, ProgramState& state);
void SaveConfiguration(const ProgramState& state);
// The line SaveConfiguration writes, CR LF included.
std::string ConfigurationRecord(const Configuration& configuration);
void ShowStatus(Console& console, const ProgramState& state);
void ConfigurationScreen(Console& console, ProgramState& state);

}  // namespace wellrun
