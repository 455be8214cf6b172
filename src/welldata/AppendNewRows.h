// Appending the rows typed in data entry to the well file.
#pragma once

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Appends the rows RecordCount + 1 to LastNewRow to the well file and echoes
// them on the screen. When the append fails, the rows stay in the table as
// unsaved (LastUnsavedRow) and the failure goes on to the recovery.
void AppendNewRows(Console& console, ProgramState& state);

}  // namespace wellrun
