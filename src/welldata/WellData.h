// The operations on well data that the main menu runs: picking and loading
// a well, creating one, entering and appending readings.
#pragma once

#include <string_view>

#include "console/Console.h"
#include "shell/ProgramState.h"

namespace wellrun {

// Lists the well files, lets the user put the cursor on one and returns the
// name read back off the screen. Esc ends the program.
std::string PickWell(Console& console, const ProgramState& state);
// Reads the well file WellPath + the picked name into the table; only a
// file read whole becomes the current well (WorkingFileName and all).
void LoadWell(Console& console, ProgramState& state, const std::string& fileName);

// Asks for the name and first reading of a new well; once its file has been
// written (an existing file of that name kept as <base>.BAK first) the new
// well becomes the current one and data entry follows. A form left with any
// answer but C, or a file that cannot be written, leaves the current well as
// it was.
void CreateWell(Console& console, ProgramState& state);
// Lets the user type new rows after the last row of the current well, with
// typed or automatic dates, then offers to append them to the well file and
// to take them into use. Returns at once when no well is loaded.
void EnterData(Console& console, ProgramState& state);
// Appends the rows RecordCount + 1 to LastNewRow to the well file and echoes
// them on the screen.
void AppendNewRows(Console& console, const ProgramState& state);
// Asks for the four readings of a row, one number each: pressure, gas, oil,
// water. Each prompt is the reading's name after the lead-in ("Starting "
// in the new-well form, nothing in data entry).
void InputReadings(Console& console, WellRecord& record, std::string_view leadIn);

}  // namespace wellrun
