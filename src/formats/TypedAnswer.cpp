/*
 * Reads a typed line left to right with one shared position. Each asked kind reads its item there
 * and leaves the position on the following comma or the line's end; ParseTypedItems then steps
 * past that comma. Any unreadable item, or a comma count unlike the asked count, refuses the whole
 * line.
 */
#include "formats/TypedAnswer.h"

#include "formats/NumberReading.h"

namespace wellrun {

namespace {

std::size_t SkipBlanks(std::string_view line, std::size_t pos) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  return pos;
}

std::size_t SkipBeforeItem(std::string_view line, std::size_t pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t' || line[pos] == '\n')) ++pos;
  return pos;
}

// Reads a text item from `pos`; afterwards `pos` is on the "," or end that
// follows it, or nothing is returned when other text follows a closing quote.
std::optional<std::string> TextItem(std::string_view line, std::size_t& pos) {
  pos = SkipBeforeItem(line, pos);
  // A quoted item runs to the next quote, or to the line's end when no quote closes it; the quotes
  // are not kept.
  if (pos < line.size() && line[pos] == '"') {
    const std::size_t close = line.find('"', pos + 1);
    const std::size_t stop = close == std::string_view::npos ? line.size() : close;
    std::string text(line.substr(pos + 1, stop - pos - 1));
    pos = SkipBlanks(line, stop < line.size() ? stop + 1 : stop);
    if (pos < line.size() && line[pos] != ',') return std::nullopt;
    return text;
  }
  // An unquoted item runs to the next comma or the end and loses its trailing blanks; leading
  // blanks, tabs and line feeds were skipped above.
  std::size_t stop = line.find(',', pos);
  if (stop == std::string_view::npos) stop = line.size();
  std::size_t last = stop;
  while (last > pos && line[last - 1] == ' ') --last;
  std::string text(line.substr(pos, last - pos));
  pos = stop;
  return text;
}

std::optional<float> NumberItem(std::string_view line, std::size_t& pos) {
  const NumberScan scan = ScanNumber(line, pos);
  pos = SkipBlanks(line, scan.end);
  if (pos < line.size() && line[pos] != ',') return std::nullopt;
  // The range check is made on the scanned double, before the narrowing cast, so an oversized
  // number refuses the answer.
  if (OverflowsFloat(scan.value)) return std::nullopt;
  return static_cast<float>(scan.value);
}

}  // namespace

std::optional<std::vector<TypedItem>> ParseTypedItems(std::string_view line,
                                                      std::span<const ItemKind> kinds) {
  std::vector<TypedItem> items;
  items.reserve(kinds.size());
  std::size_t pos = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (kinds[i] == ItemKind::Text) {
      auto text = TextItem(line, pos);
      if (!text) return std::nullopt;
      items.emplace_back(std::move(*text));
    } else {
      auto number = NumberItem(line, pos);
      if (!number) return std::nullopt;
      items.emplace_back(*number);
    }
    const bool last = i + 1 == kinds.size();
    const bool comma = pos < line.size();    // items end only at a "," or the end
    if (comma == last) return std::nullopt;  // more items than asked, or fewer
    // Steps over the comma, so the next item is read from just after it.
    ++pos;
  }
  // The loop never runs when no items are asked, so a line of only blanks gives an empty list and
  // anything else is refused.
  if (kinds.empty() && SkipBlanks(line, 0) < line.size()) return std::nullopt;
  return items;
}

}  // namespace wellrun
