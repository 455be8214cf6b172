/*
 * Wraps the notice greedily. Words are taken in order between single blanks, and a line is closed
 * when the next word and its blank would pass width.
 */
#include "terminal/SizeNotice.h"

namespace wellrun {

std::vector<std::string> SizeNoticeLines(int needCols, int needRows, int width) {
  const std::string text =
      "WELLRUN needs a terminal of at least " + std::to_string(needCols) + " x " +
      std::to_string(needRows) +
      "; please enlarge it. Keys are ignored until then; Ctrl+C ends the program.";
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    // The line must hold something first, so a word longer than width still gets a line to itself.
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace wellrun
