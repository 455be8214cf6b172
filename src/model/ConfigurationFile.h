// WELLRUN.CNF: one record of the company name, the well-file directory and
// the graphics card, read at start-up and saved from the configuration screen.
#pragma once

#include <string>
#include <string_view>

#include "model/ProgramState.h"

namespace wellrun {

inline constexpr const char* ConfigurationFileName = "WELLRUN.CNF";

void ReadConfiguration(ProgramState& state);
// The same into a configuration alone, for a job, which needs no well table.
void ReadConfiguration(Configuration& configuration);
// The items of a configuration file's bytes into the configuration, each
// stored as soon as it has been read (what ReadConfiguration does with the file).
void ParseConfiguration(std::string_view bytes, ProgramState& state);
void SaveConfiguration(const ProgramState& state);
// The line SaveConfiguration writes, CR LF included.
std::string ConfigurationRecord(const Configuration& configuration);

}  // namespace wellrun
