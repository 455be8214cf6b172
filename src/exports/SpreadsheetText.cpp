#include "exports/SpreadsheetText.h"

#include <algorithm>
#include <array>

namespace wellrun {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks around it (a tab is a blank unless it is the
// delimiter).
std::string_view Trimmed(std::string_view text, char delimiter) {
  const auto blank = [delimiter](char c) { return IsBlank(c) && c != delimiter; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool HoldsNothing(const SheetLine& line) {
  return line.problem.empty() &&
         std::all_of(line.fields.begin(), line.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

}  // namespace

char FindDelimiter(std::string_view line) {
  // In order of preference on a tie.
  constexpr std::array<char, 3> Candidates = {'\t', ';', ','};
  std::array<int, 3> counts{};
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    for (std::size_t i = 0; i < Candidates.size(); ++i) counts[i] += c == Candidates[i];
  }
  std::size_t best = Candidates.size() - 1;  // a comma when there is none
  int most = 0;
  for (std::size_t i = 0; i < Candidates.size(); ++i) {
    if (counts[i] > most) {
      most = counts[i];
      best = i;
    }
  }
  return Candidates[best];
}

SheetLine SplitLine(std::string_view line, char delimiter, int number) {
  SheetLine split;
  split.number = number;
  std::size_t at = 0;
  for (;;) {
    // Blanks before a quoted field belong to no field.
    std::size_t start = at;
    while (start < line.size() && IsBlank(line[start]) && line[start] != delimiter) ++start;
    std::string field;
    if (start < line.size() && line[start] == '"') {
      std::size_t i = start + 1;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field.push_back('"');
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        field.push_back(line[i++]);
      }
      if (!closed) {
        split.problem = "a quote is not closed";
        return split;
      }
      // Anything after the closing quote up to the delimiter is kept too.
      const std::size_t end = std::min(line.find(delimiter, i), line.size());
      field.append(Trimmed(line.substr(i, end - i), delimiter));
      at = end;
    } else {
      const std::size_t end = std::min(line.find(delimiter, at), line.size());
      field = std::string(Trimmed(line.substr(at, end - at), delimiter));
      at = end;
    }
    split.fields.push_back(std::move(field));
    if (at >= line.size()) break;
    ++at;  // past the delimiter
  }
  return split;
}

Sheet ReadSheet(std::string_view bytes) {
  if (bytes.starts_with(ByteOrderMark)) bytes.remove_prefix(ByteOrderMark.size());
  Sheet sheet;
  bool delimiterFound = false;
  int number = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    const std::string_view text = bytes.substr(at, end - at);
    ++number;
    // CR LF is one line end; a CR alone or an LF alone is one too.
    at = end;
    if (at < bytes.size() && bytes[at] == '\r') ++at;
    if (end < bytes.size() && bytes[end] == '\r' && at < bytes.size() && bytes[at] == '\n') ++at;
    if (end < bytes.size() && bytes[end] == '\n') ++at;

    if (Trimmed(text, '\0').empty()) continue;
    if (!delimiterFound) {
      sheet.delimiter = FindDelimiter(text);
      delimiterFound = true;
    }
    SheetLine line = SplitLine(text, sheet.delimiter, number);
    if (!HoldsNothing(line)) sheet.lines.push_back(std::move(line));
  }
  return sheet;
}

}  // namespace wellrun
