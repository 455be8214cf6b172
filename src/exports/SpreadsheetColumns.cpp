/*
 * Maps the columns of a spreadsheet to the five well-record items, either from its header row or
 * from a list the user gives. KeyWords reduces each header to its unbracketed, non-filler words,
 * and the result must then equal one synonym exactly. Both mappers return an empty string on
 * success and a message otherwise. Each requires that every item has exactly one column.
 */
#include "exports/SpreadsheetColumns.h"

#include <algorithm>

#include "exports/SpreadsheetValues.h"

namespace wellrun {

namespace {

// Words a column name may carry that say nothing about which item it is.
constexpr std::array<std::string_view, 14> FillerWords = {
    "rate",    "production", "prod", "produced", "volume",  "vol",   "daily",
    "monthly", "total",      "avg",  "average",  "reading", "value", "of"};

struct Synonym {
  std::string_view name;
  WellItem item;
};

// Keys are whole phrases after KeyWords. "Tubing Pressure (psi)" becomes "tubing pressure" and
// matches, while "Gas Oil" becomes "gas oil" and matches nothing.
constexpr std::array<Synonym, 29> Synonyms = {{
    {"date", WellItem::Date},
    {"day", WellItem::Date},
    {"month", WellItem::Date},
    {"period", WellItem::Date},
    {"time", WellItem::Date},
    {"pressure", WellItem::Pressure},
    {"press", WellItem::Pressure},
    {"psi", WellItem::Pressure},
    {"tubing pressure", WellItem::Pressure},
    {"casing pressure", WellItem::Pressure},
    {"wellhead pressure", WellItem::Pressure},
    {"flowing pressure", WellItem::Pressure},
    {"whp", WellItem::Pressure},
    {"thp", WellItem::Pressure},
    {"ftp", WellItem::Pressure},
    {"bhp", WellItem::Pressure},
    {"gas", WellItem::Gas},
    {"mcf", WellItem::Gas},
    {"mcfd", WellItem::Gas},
    {"qg", WellItem::Gas},
    {"oil", WellItem::Oil},
    {"condensate", WellItem::Oil},
    {"cond", WellItem::Oil},
    {"bopd", WellItem::Oil},
    {"qo", WellItem::Oil},
    {"water", WellItem::Water},
    {"wtr", WellItem::Water},
    {"bwpd", WellItem::Water},
    {"qw", WellItem::Water},
}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Only lower-case letters and digits count, tested after Lower. Punctuation, blanks and brackets
// all end a word, and "OilVolume" stays one word, "oilvolume".
bool IsWordCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// The name's words in lower case, bracketed parts and filler words left out,
// joined by single blanks.
std::string KeyWords(std::string_view name) {
  std::string key;
  std::string word;
  int depth = 0;
  const auto endWord = [&] {
    if (!word.empty() &&
        std::find(FillerWords.begin(), FillerWords.end(), word) == FillerWords.end()) {
      if (!key.empty()) key += ' ';
      key += word;
    }
    word.clear();
  };
  for (const char raw : name) {
    const char c = Lower(raw);
    // The depth is updated before the test, so an opening bracket both ends the current word and
    // hides everything up to its match.
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') depth = std::max(depth - 1, 0);
    if (depth == 0 && IsWordCharacter(c)) {
      word.push_back(c);
    } else {
      endWord();
    }
  }
  endWord();
  return key;
}

std::string ItemName(WellItem item) {
  return std::string(WellItemNames[static_cast<std::size_t>(item)]);
}

}  // namespace

std::optional<WellItem> ItemNamed(std::string_view header) {
  const std::string key = KeyWords(header);
  for (const Synonym& synonym : Synonyms) {
    if (synonym.name == key) return synonym.item;
  }
  return std::nullopt;
}

bool IsHeaderRow(const std::vector<std::string>& fields, char delimiter) {
  std::string ignored;
  return std::none_of(fields.begin(), fields.end(), [&](const std::string& field) {
    // The number reader's text output is not needed here; only whether the field parses with this
    // delimiter counts.
    return ReadSheetDate(field) || ReadSheetNumber(field, delimiter, ignored);
  });
}

std::string MapByHeader(const std::vector<std::string>& header, ColumnMap& map) {
  std::array<std::optional<std::size_t>, 5> found;
  for (std::size_t column = 0; column < header.size(); ++column) {
    const std::optional<WellItem> item = ItemNamed(header[column]);
    if (!item) continue;  // a column of something else: left out
    std::optional<std::size_t>& slot = found[static_cast<std::size_t>(*item)];
    // Two headers naming one item are an error rather than a choice, and the message quotes both.
    if (slot) {
      return "the header names " + ItemName(*item) + " twice (\"" + header[*slot] + "\" and \"" +
             header[column] + "\"); give --columns";
    }
    slot = column;
  }
  std::string missing;
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (found[i]) continue;
    if (!missing.empty()) missing += ", ";
    missing += WellItemNames[i];
  }
  if (!missing.empty()) return "the header names no column for " + missing + "; give --columns";
  // The map is written only after every item was found, so on any error it is left as it was.
  for (std::size_t i = 0; i < found.size(); ++i) map.column[i] = *found[i];
  map.width = header.size();
  map.exactWidth = false;
  return {};
}

std::string MapByList(std::string_view list, ColumnMap& map) {
  std::array<std::optional<std::size_t>, 5> found;
  std::size_t column = 0;
  std::size_t from = 0;
  for (;; ++column) {
    // find gives npos when no comma is left, and the min turns that into the list's end, so the
    // last entry is read like the others.
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::string_view name = list.substr(from, comma - from);
    // "-" skips a column but still counts it: "date,-,gas,oil,water,pressure" puts gas in column 2
    // and gives width 6. Names must equal the item names exactly, so an empty entry from a doubled
    // or trailing comma is rejected.
    if (name != "-") {
      const auto known = std::find(WellItemNames.begin(), WellItemNames.end(), name);
      if (known == WellItemNames.end()) {
        return "\"" + std::string(name) + "\" is none of date, pressure, gas, oil, water or -";
      }
      std::optional<std::size_t>& slot =
          found[static_cast<std::size_t>(known - WellItemNames.begin())];
      if (slot) return std::string(name) + " is given twice";
      slot = column;
    }
    if (comma == list.size()) break;
    from = comma + 1;
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    // Columns of earlier items are already written when a later one is found missing.
    if (!found[i]) return "no column is given for " + std::string(WellItemNames[i]);
    map.column[i] = *found[i];
  }
  map.width = column + 1;
  map.exactWidth = false;
  return {};
}

}  // namespace wellrun
