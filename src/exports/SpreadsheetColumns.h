// Which column of a spreadsheet holds which item of a well record: found by
// the words of a header row, given by hand (by name or position), or the
// well file's own order; and the column that names the wells.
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

// One item's column.
struct ItemColumn {
  std::optional<std::size_t> column;  // 0-based; none: not in the file (written as 0)
  std::vector<std::size_t> others;    // columns that matched too and were not taken
  bool byHand = false;                // given with --columns
};

struct ColumnMap {
  std::array<ItemColumn, 5> items;  // in WellItem order
  std::optional<std::size_t> well;  // the column that names the wells
  std::optional<std::size_t> uptime;
  std::size_t width = 5;   // the header's items, or the row width the map needs
  bool exactWidth = true;  // without a header or --columns: exactly five items a row
  bool header = false;

  const ItemColumn& Of(WellItem item) const { return items[static_cast<std::size_t>(item)]; }
};

// What the import is told about its columns by hand.
struct ColumnRequest {
  std::string columns;     // --columns: "date,-,pressure,gas,oil,water" or "oil=NAME,gas=3"
  std::string wellColumn;  // --well-column: a name or position
  std::string uptime;      // --uptime: a name or position
};

// The map for a file with this header row (nullptr: none) and request.
// Returns what is wrong, empty when the map is whole. Gas, oil and water
// need a column (or "-" given for it by hand); pressure may have none.
std::string MapColumns(const std::vector<std::string>* header, const ColumnRequest& request,
                       ColumnMap& map);

// The columns whose header says they name wells.
std::vector<std::size_t> WellNameColumns(const std::vector<std::string>& header);

}  // namespace wellrun
