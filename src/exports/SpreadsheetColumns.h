// Which column of a spreadsheet holds which item of a well record: found by
// the meaning of the header's words (see HeaderMeaning), given by hand (by
// name or position), or the well file's own order; and the column that
// names the wells.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exports/HeaderMeaning.h"

namespace wellrun {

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
