#include "exports/SpreadsheetColumns.h"

#include <algorithm>

namespace wellrun {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string ItemName(WellItem item) {
  return std::string(WellItemNames[static_cast<std::size_t>(item)]);
}

std::optional<WellItem> ItemOfKey(std::string_view key) {
  const auto known = std::find(WellItemNames.begin(), WellItemNames.end(), key);
  if (known == WellItemNames.end()) return std::nullopt;
  return static_cast<WellItem>(known - WellItemNames.begin());
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view TrimmedText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The column a reference given by hand names: a position from 1, or a
// header's name (compared without regard to case). Returns what is wrong.
std::string FindColumn(std::string_view reference, const std::vector<std::string>* header,
                       std::size_t& column) {
  reference = TrimmedText(reference);
  if (!reference.empty() && reference.size() <= 4 &&
      std::all_of(reference.begin(), reference.end(),
                  [](char c) { return c >= '0' && c <= '9'; })) {
    const int position = std::stoi(std::string(reference));
    if (position < 1) return "column positions count from 1";
    column = static_cast<std::size_t>(position - 1);
    if (header != nullptr && column >= header->size()) {
      return "the header has only " + std::to_string(header->size()) + " columns";
    }
    return {};
  }
  if (header == nullptr) {
    return "\"" + std::string(reference) +
           "\" names a column, but the file has no header row; give its position (1 for the first)";
  }
  for (std::size_t i = 0; i < header->size(); ++i) {
    if (SameText((*header)[i], reference)) {
      column = i;
      return {};
    }
  }
  return "the header has no column \"" + std::string(reference) + "\"";
}

// The pairs of "oil=NAME,gas=3": split at the commas that a key and "="
// follow, so that a name may hold a comma.
std::vector<std::string_view> Pairs(std::string_view list) {
  std::vector<std::string_view> pairs;
  std::size_t start = 0;
  for (std::size_t comma = list.find(','); comma != std::string_view::npos;
       comma = list.find(',', comma + 1)) {
    const std::string_view rest = list.substr(comma + 1);
    const std::size_t equals = rest.find('=');
    if (equals != std::string_view::npos && ItemOfKey(TrimmedText(rest.substr(0, equals)))) {
      pairs.push_back(list.substr(start, comma - start));
      start = comma + 1;
    }
  }
  pairs.push_back(list.substr(start));
  return pairs;
}

// --columns as an ordered list: what each column holds, "-" for one to leave out.
std::string MapByList(std::string_view list, ColumnMap& map) {
  std::array<bool, 5> found{};
  std::size_t column = 0;
  std::size_t from = 0;
  for (;; ++column) {
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string_view name = TrimmedText(list.substr(from, comma - from));
    if (name != "-") {
      const std::optional<WellItem> item = ItemOfKey(name);
      if (!item) {
        return "\"" + std::string(name) + "\" is none of date, pressure, gas, oil, water or -";
      }
      const auto i = static_cast<std::size_t>(*item);
      if (found[i]) return std::string(name) + " is given twice";
      found[i] = true;
      map.items[i] = {column, {}, true};
    }
    if (comma == list.size()) break;
    from = comma + 1;
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!found[i]) return "no column is given for " + std::string(WellItemNames[i]);
  }
  map.width = column + 1;
  map.exactWidth = false;
  return {};
}

// --columns as pairs: each given item's column by name or position, or "-".
std::string MapByPairs(std::string_view list, const std::vector<std::string>* header,
                       ColumnMap& map) {
  for (const std::string_view pair : Pairs(list)) {
    const std::size_t equals = pair.find('=');
    const std::string_view key = TrimmedText(pair.substr(0, std::min(equals, pair.size())));
    const std::optional<WellItem> item = ItemOfKey(key);
    if (equals == std::string_view::npos || !item) {
      return "\"" + std::string(pair) + "\" is not one of date=, pressure=, gas=, oil=, water=";
    }
    ItemColumn& slot = map.items[static_cast<std::size_t>(*item)];
    if (slot.byHand) return std::string(key) + " is given twice";
    slot = {std::nullopt, {}, true};
    const std::string_view reference = TrimmedText(pair.substr(equals + 1));
    if (reference == "-") {
      if (*item == WellItem::Date) return "the date needs a column";
      continue;
    }
    std::size_t column = 0;
    const std::string problem = FindColumn(reference, header, column);
    if (!problem.empty()) return std::string(key) + ": " + problem;
    slot.column = column;
  }
  return {};
}

// The items the header's words name, where nothing by hand names them.
void MapByHeader(const std::vector<std::string>& header, ColumnMap& map) {
  for (std::size_t i = 0; i < map.items.size(); ++i) {
    ItemColumn& slot = map.items[i];
    if (slot.byHand) continue;
    std::vector<std::pair<int, std::size_t>> found;  // rank, column
    for (std::size_t column = 0; column < header.size(); ++column) {
      const ColumnMeaning meaning = MeaningOf(header[column]);
      if (meaning.item && static_cast<std::size_t>(*meaning.item) == i) {
        found.emplace_back(meaning.rank, column);
      }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (found.empty()) continue;
    slot.column = found.front().second;
    for (std::size_t k = 1; k < found.size(); ++k) slot.others.push_back(found[k].second);
  }
}

}  // namespace

std::string MapColumns(const std::vector<std::string>* header, const ColumnRequest& request,
                       ColumnMap& map) {
  map = ColumnMap{};
  map.header = header != nullptr;
  if (header != nullptr) {
    map.width = header->size();
    map.exactWidth = false;
  } else if (request.columns.empty()) {
    for (std::size_t i = 0; i < map.items.size(); ++i) map.items[i].column = i;
  }
  if (!request.columns.empty()) {
    const std::string problem = request.columns.find('=') == std::string::npos
                                    ? MapByList(request.columns, map)
                                    : MapByPairs(request.columns, header, map);
    if (!problem.empty()) return "--columns: " + problem;
    if (request.columns.find('=') != std::string::npos && header == nullptr) {
      for (std::size_t i = 0; i < map.items.size(); ++i) {
        if (!map.items[i].byHand) {
          return "--columns: no column is given for " + std::string(WellItemNames[i]) +
                 " (the file has no header row to find it by)";
        }
      }
    }
  }
  if (header != nullptr) {
    map.width = header->size();
    MapByHeader(*header, map);
  }
  for (std::size_t i = 0; i < map.items.size(); ++i) {
    const auto item = static_cast<WellItem>(i);
    if (map.items[i].column || map.items[i].byHand || item == WellItem::Pressure) continue;
    return "the header names no column for " + ItemName(item) + "; give --columns " +
           ItemName(item) + "=NAME" +
           (item == WellItem::Date ? "" : " (or " + ItemName(item) + "=- for none)");
  }
  const auto reference = [&](const std::string& option, const std::string& value,
                             std::optional<std::size_t>& column) -> std::string {
    if (value.empty()) return {};
    std::size_t found = 0;
    const std::string problem = FindColumn(value, header, found);
    if (!problem.empty()) return option + ": " + problem;
    column = found;
    return {};
  };
  std::string problem = reference("--well-column", request.wellColumn, map.well);
  if (problem.empty()) problem = reference("--uptime", request.uptime, map.uptime);
  return problem;
}

std::vector<std::size_t> WellNameColumns(const std::vector<std::string>& header) {
  std::vector<std::size_t> columns;
  for (std::size_t column = 0; column < header.size(); ++column) {
    if (MeaningOf(header[column]).wellName) columns.push_back(column);
  }
  return columns;
}

}  // namespace wellrun