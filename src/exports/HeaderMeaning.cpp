/*
 * Reads a spreadsheet column header word by word to decide which well-record item it holds, along
 * with its unit, whether it holds rates, and whether it names wells, injection or time on
 * production. HeaderWords splits and lower-cases the header, marking words in brackets. MeaningOf
 * looks each word up first as a unit through UnitOfWord, then in the Words table, and collects
 * flags. Only at the end does it decide whether one consistent item remains. IsHeaderRow
 * separately tells a header row from a data row.
 */
#include "exports/HeaderMeaning.h"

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
  // Meaningful only for Role::Item words; other roles keep the default Date, which MeaningOf never
  // reads for them.
  WellItem item = WellItem::Date;
  // Higher for more specific kinds of one item. MeaningOf keeps the largest rank among a header's
  // words, so "Tubing Pressure" gets 2 while "Pressure" alone gets 0.
  int rank = 0;
  // Set for words such as qo or rate that by themselves mean the column holds rates.
  bool rates = false;
};

// Looked up by exact match against words already lower-cased by HeaderWords, the first entry
// winning, so an entry must be written in lower case or it can never match.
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
// The slash keeps a run such as "m3/d" whole, so UnitOfWord sees it as one word.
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
  // A run that UnitOfWord recognises whole is kept whole, so its mixed case is never split. Any
  // other run is split at each lower-to-upper change, turning "OilVolume" into "oil" and "volume".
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
  // Runs one past the end with a blank as sentinel so the last run is taken. Each run is taken
  // before the bracket that ends it changes the depth. In "Gas (Mcf)", "gas" is taken at depth 0,
  // "mcf" is taken at depth 1 when the closing bracket arrives, and only then does the depth drop.
  // An unmatched closing bracket leaves the depth at 0.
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

// A header's unit must measure the item's quantity. No unit at all fits every item, while a date
// fits only with no unit.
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
    // "per" followed by "day" or "d" marks rates and is consumed. Any other word after "per"
    // clears the flag and is read as usual.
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
        // The unit's item becomes a WellItem by adding one to its value.
        unitItem = static_cast<WellItem>(static_cast<int>(unit->item) + 1);
      } else if (QuantityOf(unit->unit) == Quantity::Pressure && !word.bracketed) {
        unitItem = WellItem::Pressure;  // "PSI" alone names the pressure
      }
      continue;
    }
    if (word.bracketed) continue;  // words in brackets are read for units only
    const Word* known = Known(word.text);
    if (known == nullptr) {
      // Any unknown word later stops the column from being given an item, though its other flags
      // still stand.
      unknown = true;
      wellPartsOnly = false;
      continue;
    }
    switch (known->role) {
      case Role::Filler:
        meaning.rates = meaning.rates || known->rates;
        // "bore" is the only filler that keeps a header like "Well Bore Name" a well name.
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
  // Time on production is reported only when hours or days appear, not both; with both, hours
  // stays unset.
  if (hours != days) meaning.hours = hours;
  // A well name needs a well word, nothing else but well parts, "bore", units and bracketed words,
  // and no item from a word or a unit.
  meaning.wellName = wellWord && wellPartsOnly && !item && !unitItem;
  if (!item) item = unitItem;
  // An item from the words and a different one from a unit conflict, as with "Gas" beside an
  // unbracketed pressure unit.
  if (unitItem && *unitItem != *item) twoItems = true;
  // Each rejection still returns the unit, rank, rates, injection, hours and well-name values
  // found; only the item stays empty.
  if (!item || unknown || twoItems || meaning.injection || hours || days || uptime ||
      !FitsItem(meaning.unit, *item)) {
    return meaning;
  }
  // A date column never holds rates, even if a rate word appeared.
  if (*item == WellItem::Date) meaning.rates = false;
  meaning.item = item;
  return meaning;
}

// A row is a header only when no field reads as a date or looks like a number; an empty row counts
// as a header.
bool IsHeaderRow(const std::vector<std::string>& fields) {
  return std::none_of(fields.begin(), fields.end(), [](const std::string& field) {
    return ReadSheetDate(field, DateOrder::Unknown) || LooksLikeNumber(field);
  });
}

}  // namespace wellrun
