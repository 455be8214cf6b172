// Data entry: new readings typed row by row after the last row of the current
// well, with typed or automatic dates, then saved and taken into use on request.
#pragma once

#include <string_view>

#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Lets the user type new rows after the last row of the current well, with
// typed or automatic dates, then offers to append them to the well file and
// to take them into use. Returns at once when no well is loaded.
void EnterData(Console& console, ProgramState& state);

// Asks for the four readings of a row, one number each: pressure, gas, oil,
// water. Each prompt is the reading's name after the lead-in ("Starting "
// in the new-well form, nothing in data entry).
void InputReadings(Console& console, WellRecord& record, std::string_view leadIn);

}  // namespace wellrun
