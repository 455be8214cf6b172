/*
 * Fits the detail text to exactly one row, then prints it in the detail colours.
 */
#include "console/DetailLine.h"

#include <string>

namespace wellrun {

void PrintDetailLine(Console& console, std::string_view detail) {
  const auto width = static_cast<std::size_t>(console.Text().Cols());
  std::string line(detail.substr(0, width));
  // On 80 columns an 85-byte detail keeps 77 bytes, then "...".
  if (detail.size() > width) line.replace(width - 3, 3, "...");
  line.resize(width, ' ');
  console.Colour(DetailForeground, DetailBackground);
  console.Print(line);
}

}  // namespace wellrun
