// The listing of the loaded well: every row with its gas-oil ratio, totals
// and averages, on the screen and, on request, on the printer.
#pragma once

#include <string>

#include "console/Console.h"
#include "console/Printout.h"
#include "model/ProgramState.h"

namespace wellrun {

// The sums of the listing, in double precision so that every digit of a
// large total is right (single-precision sums drift by thousands over a
// long well).
struct ListingTotals {
  double pressure = 0, gas = 0, oil = 0, water = 0;
};

// The totals of rows 1 to RecordCount.
ListingTotals TotalsOf(const ProgramState& state);

// The listing on the screen; P sends it to the printer as well.
void ListWell(Console& console, const ProgramState& state);

// The printer's form of the listing: header with the date, rows, totals and
// averages, in printer columns.
void PrintListing(Printout& printer, const ProgramState& state, const std::string& date);

}  // namespace wellrun
