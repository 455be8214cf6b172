// What the header of a spreadsheet column says it holds, from its words:
// an item of a well record, the names of wells, injection, time on
// production, its unit and whether it holds rates.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exports/SpreadsheetUnits.h"

namespace wellrun {

// The items of a well record, in the well file's order.
enum class WellItem { Date, Pressure, Gas, Oil, Water };
inline constexpr std::array<std::string_view, 5> WellItemNames = {"date", "pressure", "gas", "oil",
                                                                  "water"};

// What a header says of its column, from its words (case and punctuation
// aside, words in brackets read for units only).
struct ColumnMeaning {
  std::optional<WellItem> item;  // the item it holds; none for any other column
  int rank = 0;                  // among columns of one item the lowest rank is taken
  bool wellName = false;         // it names wells (well, wellbore, UWI, API, with name, code, ...)
  bool injection = false;        // it holds injection (inj, WI, GI): never production
  Unit unit = Unit::None;        // the unit it names
  bool rates = false;            // it holds rates (rate, /d, BOPD)
  std::optional<bool> hours;     // it holds time on production: true hours, false days
};
ColumnMeaning MeaningOf(std::string_view header);

// A header row holds no field that reads as a date or a number.
bool IsHeaderRow(const std::vector<std::string>& fields);

}  // namespace wellrun
