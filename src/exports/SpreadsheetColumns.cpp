#include "exports/SpreadsheetColumns.h"

#include <algorithm>

#include "exports/SpreadsheetDates.h"
#include "exports/SpreadsheetNumbers.h"

namespace wellrun {

namespace {

// What one word of a header says.
enum class Role {
  Filler,     // says nothing of the item: rate, volume, total, ...
  Item,       // names an item
  Injection,  // inj, wi, gi
  WellWord,   // well, wellbore, uwi, api
  WellPart,   // name, code, id, ... (only beside a well word)
  Hours,
  Days,
  Uptime,  // on, stream, uptime: time on production, never an item
};

struct Word {
  std::string_view text;
  Role role;
  WellItem item = WellItem::Date;
  int rank = 0;
  bool rates = false;
};

constexpr Word Words[] = {
    // Dates and periods.
    {"date", Role::Item, WellItem::Date, 0},
    {"dateprd", Role::Item, WellItem::Date, 0},
    {"prddate", Role::Item, WellItem::Date, 0},
    {"month", Role::Item, WellItem::Date, 0},
    {"period", Role::Item, WellItem::Date, 0},
    {"day", Role::Item, WellItem::Date, 1},
    {"report", Role::Filler},
    {"reporting", Role::Filler},
    {"time", Role::Item, WellItem::Date, 2},
    // Pressures: plain, bottom-hole, tubing or wellhead, casing.
    {"pressure", Role::Item, WellItem::Pressure, 0},
    {"press", Role::Item, WellItem::Pressure, 0},
    {"pres", Role::Item, WellItem::Pressure, 0},
    {"p", Role::Item, WellItem::Pressure, 0},
    {"bhp", Role::Item, WellItem::Pressure, 1},
    {"sbhp", Role::Item, WellItem::Pressure, 1},
    {"fbhp", Role::Item, WellItem::Pressure, 1},
    {"pwf", Role::Item, WellItem::Pressure, 1},
    {"downhole", Role::Item, WellItem::Pressure, 1},
    {"bottomhole", Role::Item, WellItem::Pressure, 1},
    {"whp", Role::Item, WellItem::Pressure, 2},
    {"thp", Role::Item, WellItem::Pressure, 2},
    {"ftp", Role::Item, WellItem::Pressure, 2},
    {"fthp", Role::Item, WellItem::Pressure, 2},
    {"tubing", Role::Item, WellItem::Pressure, 2},
    {"wellhead", Role::Item, WellItem::Pressure, 2},
    {"flowing", Role::Item, WellItem::Pressure, 2},
    {"chp", Role::Item, WellItem::Pressure, 3},
    {"casing", Role::Item, WellItem::Pressure, 3},
    {"annulus", Role::Item, WellItem::Pressure, 3},
    // Volumes.
    {"gas", Role::Item, WellItem::Gas, 0},
    {"qg", Role::Item, WellItem::Gas, 0, true},
    {"oil", Role::Item, WellItem::Oil, 0},
    {"condensate", Role::Item, WellItem::Oil, 0},
    {"cond", Role::Item, WellItem::Oil, 0},
    {"qo", Role::Item, WellItem::Oil, 0, true},
    {"water", Role::Item, WellItem::Water, 0},
    {"wat", Role::Item, WellItem::Water, 0},
    {"wtr", Role::Item, WellItem::Water, 0},
    {"qw", Role::Item, WellItem::Water, 0, true},
    // Words that say nothing of the item.
    {"rate", Role::Filler, WellItem::Date, 0, true},
    {"rates", Role::Filler, WellItem::Date, 0, true},
    {"production", Role::Filler},
    {"prod", Role::Filler},
    {"produced", Role::Filler},
    {"prd", Role::Filler},
    {"volume", Role::Filler},
    {"vol", Role::Filler},
    {"vols", Role::Filler},
    {"daily", Role::Filler},
    {"monthly", Role::Filler},
    {"total", Role::Filler},
    {"avg", Role::Filler},
    {"average", Role::Filler},
    {"mean", Role::Filler},
    {"reading", Role::Filler},
    {"value", Role::Filler},
    {"of", Role::Filler},
    {"bore", Role::Filler},
    {"allocated", Role::Filler},
    {"net", Role::Filler},
    // Injection, never production.
    {"inj", Role::Injection},
    {"injection", Role::Injection},
    {"injected", Role::Injection},
    {"injector", Role::Injection},
    {"wi", Role::Injection},
    {"gi", Role::Injection},
    // Names of wells.
    {"well", Role::WellWord},
    {"wellbore", Role::WellWord},
    {"uwi", Role::WellWord},
    {"api", Role::WellWord},
    {"name", Role::WellPart},
    {"code", Role::WellPart},
    {"id", Role::WellPart},
    {"identifier", Role::WellPart},
    {"no", Role::WellPart},
    {"number", Role::WellPart},
    {"num", Role::WellPart},
    {"nr", Role::WellPart},
    {"npd", Role::WellPart},
    // Time on production.
    {"hours", Role::Hours},
    {"hrs", Role::Hours},
    {"hr", Role::Hours},
    {"days", Role::Days},
    {"on", Role::Uptime},
    {"stream", Role::Uptime},
    {"uptime", Role::Uptime},
};

const Word* Known(std::string_view text) {
  for (const Word& word : Words) {
    if (word.text == text) return &word;
  }
  return nullptr;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/';
}

// The words of a header in lower case, each with whether it stood in
// brackets: runs of letters, digits and "/", a run that is no unit split
// where a lower-case letter meets an upper-case one (OilVolume, not kSm3).
struct HeaderWord {
  std::string text;
  bool bracketed;
};
std::vector<HeaderWord> HeaderWords(std::string_view header) {
  std::vector<HeaderWord> words;
  int depth = 0;
  const auto takeRun = [&](std::string_view run) {
    std::string lower(run);
    for (char& c : lower) c = Lower(c);
    if (run.empty()) return;
    if (UnitOfWord(lower)) {
      words.push_back({lower, depth > 0});
      return;
    }
    std::size_t start = 0;
    for (std::size_t i = 1; i <= run.size(); ++i) {
      if (i == run.size() || (IsUpper(run[i]) && run[i - 1] >= 'a' && run[i - 1] <= 'z')) {
        words.push_back({lower.substr(start, i - start), depth > 0});
        start = i;
      }
    }
  };
  std::size_t runStart = 0;
  for (std::size_t i = 0; i <= header.size(); ++i) {
    const char c = i < header.size() ? header[i] : ' ';
    if (IsWordCharacter(c)) continue;
    takeRun(header.substr(runStart, i - runStart));
    runStart = i + 1;
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') depth = std::max(depth - 1, 0);
  }
  return words;
}

bool FitsItem(Unit unit, WellItem item) {
  const Quantity quantity = QuantityOf(unit);
  switch (item) {
    case WellItem::Date: return quantity == Quantity::None;
    case WellItem::Pressure: return quantity == Quantity::None || quantity == Quantity::Pressure;
    case WellItem::Gas:
      return quantity == Quantity::None || quantity == Quantity::Volume ||
             quantity == Quantity::GasVolume;
    case WellItem::Oil:
    case WellItem::Water:
      return quantity == Quantity::None || quantity == Quantity::Volume ||
             quantity == Quantity::LiquidVolume;
  }
  return false;
}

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

ColumnMeaning MeaningOf(std::string_view header) {
  ColumnMeaning meaning;
  std::optional<WellItem> item;
  std::optional<WellItem> unitItem;
  bool unknown = false;
  bool twoItems = false;
  bool wellWord = false;
  bool wellPartsOnly = true;
  bool hours = false;
  bool days = false;
  bool per = false;
  bool uptime = false;
  for (const HeaderWord& word : HeaderWords(header)) {
    if (per && (word.text == "day" || word.text == "d")) {  // "per day"
      meaning.rates = true;
      per = false;
      continue;
    }
    per = word.text == "per";
    if (per) continue;
    if (const std::optional<UnitWord> unit = UnitOfWord(word.text)) {
      if (unit->unit != Unit::None) meaning.unit = unit->unit;
      meaning.rates = meaning.rates || unit->perDay;
      if (unit->item != UnitItem::None) {
        unitItem = static_cast<WellItem>(static_cast<int>(unit->item) + 1);
      } else if (QuantityOf(unit->unit) == Quantity::Pressure && !word.bracketed) {
        unitItem = WellItem::Pressure;  // "PSI" alone names the pressure
      }
      continue;
    }
    if (word.bracketed) continue;  // words in brackets are read for units only
    const Word* known = Known(word.text);
    if (known == nullptr) {
      unknown = true;
      wellPartsOnly = false;
      continue;
    }
    switch (known->role) {
      case Role::Filler:
        meaning.rates = meaning.rates || known->rates;
        if (known->text != "bore") wellPartsOnly = false;
        break;
      case Role::Item:
        if (item && *item != known->item) twoItems = true;
        item = known->item;
        meaning.rank = std::max(meaning.rank, known->rank);
        meaning.rates = meaning.rates || known->rates;
        wellPartsOnly = false;
        break;
      case Role::Injection:
        meaning.injection = true;
        wellPartsOnly = false;
        break;
      case Role::WellWord: wellWord = true; break;
      case Role::WellPart: break;
      case Role::Hours:
        hours = true;
        wellPartsOnly = false;
        break;
      case Role::Days:
        days = true;
        wellPartsOnly = false;
        break;
      case Role::Uptime:
        uptime = true;
        wellPartsOnly = false;
        break;
    }
  }
  if (hours != days) meaning.hours = hours;
  meaning.wellName = wellWord && wellPartsOnly && !item && !unitItem;
  if (!item) item = unitItem;
  if (unitItem && *unitItem != *item) twoItems = true;
  if (!item || unknown || twoItems || meaning.injection || hours || days || uptime ||
      !FitsItem(meaning.unit, *item)) {
    return meaning;
  }
  if (*item == WellItem::Date) meaning.rates = false;
  meaning.item = item;
  return meaning;
}

bool IsHeaderRow(const std::vector<std::string>& fields) {
  return std::none_of(fields.begin(), fields.end(), [](const std::string& field) {
    return ReadSheetDate(field, DateOrder::Unknown) || LooksLikeNumber(field);
  });
}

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
