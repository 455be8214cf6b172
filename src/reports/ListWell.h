// The listing of the loaded well: every row with its gas-oil ratio, totals
// and averages, on the screen and, on request, on the printer.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

void ListWell(Console& console, const ProgramState& state);

}  // namespace wellrun
