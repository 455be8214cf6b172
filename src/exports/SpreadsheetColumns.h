// Which column of a spreadsheet holds which item of a well record: found by
// the names in a header row, given by hand, or the well file's own order.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wellrun {

// The items of a well record, in the well file's order.
enum class WellItem { Date, Pressure, Gas, Oil, Water };
inline constexpr std::array<std::string_view, 5> WellItemNames = {"date", "pressure", "gas", "oil",
                                                                  "water"};

// The column (0-based) of each item, in WellItem order.
struct ColumnMap {
  std::array<std::size_t, 5> column = {0, 1, 2, 3, 4};
  std::size_t width = 5;  // without a header, a row must have exactly this many fields
  bool exactWidth = true;

  std::size_t Of(WellItem item) const { return column[static_cast<std::size_t>(item)]; }
};

// The item a header names: its words compared without regard to case, units
// in brackets and filler words (rate, production, daily, ...) left out, and
// the usual synonyms taken (psi, whp, mcf, bopd, condensate, bwpd, ...).
std::optional<WellItem> ItemNamed(std::string_view header);

// A header row holds no field that reads as a date or a number.
bool IsHeaderRow(const std::vector<std::string>& fields, char delimiter);

// The columns a header row names. Returns what is wrong (an item named by no
// column, or by two), empty when every item has its column.
std::string MapByHeader(const std::vector<std::string>& header, ColumnMap& map);

// The columns given by hand: what each column holds, in order, from the
// item names, "-" for a column to leave out ("date,-,pressure,gas,oil,water").
// Returns what is wrong, empty when every item has its column.
std::string MapByList(std::string_view list, ColumnMap& map);

}  // namespace wellrun
