// The two recoveries that catch every run-time failure: they write their
// message on row 10 of the text screen, the failure's detail (what went
// wrong, where) on row 11 below it, and wait for a key.
#pragma once

#include <string_view>

#include "base/Failure.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

void StartupRecovery(Console& console, ProgramState& state, std::string_view detail = {},
                     int failureCode = FailureCode::FileNotFound);
void GeneralRecovery(Console& console, ProgramState& state, int failureCode,
                     std::string_view detail = {});

}  // namespace wellrun
