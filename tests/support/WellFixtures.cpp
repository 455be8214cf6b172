/*
 * Builds well-file text and expected listing lines for the well-data tests.
 */
#include "support/WellFixtures.h"

namespace wellrun::testing {

std::string GeneratedWell(int records, std::string_view lineEnd) {
  std::string bytes;
  for (int row = 1; row <= records; ++row) {
    // Row 13 gives month 1 and year 1991, making the line "1/1991",1013,5039,106,2.
    const int month = (row - 1) % 12 + 1;
    const int year = 1990 + (row - 1) / 12;
    bytes += "\"" + std::to_string(month) + "/" + std::to_string(year) + "\"," +
             std::to_string(1000 + row) + "," + std::to_string(5000 + 3 * row) + "," +
             std::to_string(100 + row % 7) + "," + std::to_string(row % 11);
    bytes += lineEnd;
  }
  return bytes;
}

std::string Columns(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line;
  for (const auto& [column, text] : items) {
    // Blanks pad only up to the column. A text whose column is already covered is appended right
    // after the line's end, so {1,"A"},{5,"B"} gives "A   B".
    if (line.size() < static_cast<std::size_t>(column - 1)) line.resize(column - 1, ' ');
    line += text;
  }
  return line;
}

}  // namespace wellrun::testing
