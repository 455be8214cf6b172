// WELLRUN.CNF as a job reads it: the settings the command line leaves to the
// configuration (the company name, the adapter), or none when there is no
// such file; a file that cannot be read is a failure.
#pragma once

#include <optional>

#include "model/ProgramState.h"

namespace wellrun {

std::optional<Configuration> ReadJobConfiguration();

}  // namespace wellrun
