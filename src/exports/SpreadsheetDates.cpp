#include "exports/SpreadsheetDates.h"

#include <array>

namespace wellrun {

namespace {

// A date taken apart before the order of its day and month is known.
struct DateParts {
  int year = 0;
  int first = 0;            // the month, or in numeric day-month forms the first number
  int second = 0;           // the day, or the second number
  bool monthAlone = false;  // the date names a month, not a day
  bool ordered = false;     // first and second are a day and a month in some order
  char separator = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The number that 1 to 4 digits spell, its digit count in `from` to `to`;
// -1 for anything else.
int Number(std::string_view text, std::size_t from, std::size_t to) {
  if (text.size() < from || text.size() > to) return -1;
  int value = 0;
  for (const char c : text) {
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A year of two digits (00-69: 2000s, 70-99: 1900s) or four; -1 otherwise.
int Year(std::string_view text) {
  const int value = Number(text, 2, 4);
  if (text.size() == 3 || value < 0) return -1;
  if (text.size() == 2) return value < 70 ? 2000 + value : 1900 + value;
  return value;
}

// The month an English name or its abbreviation (Sep and Sept too) names, in
// any case; 0 for none.
int MonthNamed(std::string_view word) {
  constexpr std::array<std::string_view, 12> Names = {
      "january", "february", "march",     "april",   "may",      "june",
      "july",    "august",   "september", "october", "november", "december"};
  if (word.size() < 3) return 0;
  std::array<char, 9> lower{};
  if (word.size() > lower.size()) return 0;
  for (std::size_t i = 0; i < word.size(); ++i) lower[i] = Lower(word[i]);
  const std::string_view text(lower.data(), word.size());
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (text == Names[i] || text == Names[i].substr(0, 3) || (i == 8 && text == "sept")) {
      return static_cast<int>(i) + 1;
    }
  }
  return 0;
}

// Whether the text is a time of day: H:MM, H:MM:SS or H:MM:SS.fff, with AM
// or PM after a blank or not.
bool IsTimeOfDay(std::string_view text) {
  for (const std::string_view half : {" AM", " PM", " am", " pm", "AM", "PM", "am", "pm"}) {
    if (text.ends_with(half)) {
      text.remove_suffix(half.size());
      break;
    }
  }
  const std::size_t point = text.find('.');
  if (point != std::string_view::npos) {
    if (point + 1 == text.size() || Number(text.substr(point + 1), 1, 4) < 0) return false;
    text = text.substr(0, point);
  }
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  const int hours = Number(text.substr(0, colon), 1, 2);
  std::string_view rest = text.substr(colon + 1);
  const std::size_t colon2 = rest.find(':');
  const int minutes = Number(rest.substr(0, colon2), 2, 2);
  const int seconds = colon2 == std::string_view::npos ? 0 : Number(rest.substr(colon2 + 1), 2, 2);
  return hours >= 0 && hours <= 24 && minutes >= 0 && minutes < 60 && seconds >= 0 && seconds <= 60;
}

// Splits text at one kind of separator (the first of `separators` found)
// into up to three words; the count, or 0 for more than three, an empty word
// or a second kind of separator.
int Words(std::string_view text, std::string_view separators,
          std::array<std::string_view, 3>& words, char& separator) {
  const std::size_t first = text.find_first_of(separators);
  separator = first == std::string_view::npos ? 0 : text[first];
  for (const char c : text) {
    if (c != separator && separators.find(c) != std::string_view::npos) return 0;
  }
  int count = 0;
  for (;;) {
    const std::size_t at = separator == 0 ? std::string_view::npos : text.find(separator);
    if (count == 3) return 0;
    words[count++] = text.substr(0, at);
    if (words[count - 1].empty()) return 0;
    if (at == std::string_view::npos) return count;
    text.remove_prefix(at + 1);
  }
}

std::optional<DateParts> TakeApart(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  // A time of day after the date (a blank or a T before it) is passed over.
  const std::size_t colon = field.find(':');
  if (colon != std::string_view::npos) {
    const std::size_t cut = field.find_last_of(" T", colon);
    if (cut == std::string_view::npos || cut == 0 || !IsTimeOfDay(field.substr(cut + 1))) {
      return std::nullopt;
    }
    field = field.substr(0, cut);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  }
  if (field.empty() || field.size() > 20) return std::nullopt;

  DateParts parts;
  if (field.size() == 8 && Number(field.substr(0, 4), 4, 4) >= 0 &&
      Number(field.substr(4), 4, 4) >= 0) {  // 20140407
    parts.year = Number(field.substr(0, 4), 4, 4);
    parts.first = Number(field.substr(4, 2), 2, 2);
    parts.second = Number(field.substr(6, 2), 2, 2);
    return parts;
  }
  std::array<std::string_view, 3> w;
  char separator = 0;
  const bool named = field.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
                     std::string_view::npos;
  if (named) {
    const int count = Words(field, "- /.,", w, separator);
    if (count == 3 && w[1].size() > 0 && MonthNamed(w[1]) > 0) {  // 07-Apr-14
      parts.first = MonthNamed(w[1]);
      parts.second = Number(w[0], 1, 2);
      parts.year = Year(w[2]);
    } else if (count == 2 && MonthNamed(w[0]) > 0) {  // Apr-14, Apr 2014
      parts.first = MonthNamed(w[0]);
      parts.year = Year(w[1]);
      parts.monthAlone = true;
    } else {
      return std::nullopt;
    }
    if (parts.year < 0 || parts.second < 0) return std::nullopt;
    return parts;
  }
  const int count = Words(field, "-/.", w, separator);
  if (count == 3 && w[0].size() == 4) {  // 2014-04-07, 2014/04/07
    parts.year = Number(w[0], 4, 4);
    parts.first = Number(w[1], 1, 2);
    parts.second = Number(w[2], 1, 2);
  } else if (count == 3) {  // 4/7/14, 7.4.2014, 04-07-2014
    parts.year = Year(w[2]);
    parts.first = Number(w[0], 1, 2);
    parts.second = Number(w[1], 1, 2);
    parts.ordered = true;
  } else if (count == 2 && w[0].size() == 4) {  // 2014-04
    parts.year = Number(w[0], 4, 4);
    parts.first = Number(w[1], 1, 2);
    parts.monthAlone = true;
  } else if (count == 2 && w[1].size() == 4 && separator != '.') {  // 4/2014
    parts.year = Number(w[1], 4, 4);
    parts.first = Number(w[0], 1, 2);
    parts.monthAlone = true;
  } else {
    return std::nullopt;
  }
  if (parts.year < 0 || parts.first < 0 || parts.second < 0) return std::nullopt;
  parts.separator = separator;
  return parts;
}

DateOrder UsualOrder(const DateParts& parts) {
  return parts.separator == '.' ? DateOrder::DayFirst : DateOrder::MonthFirst;
}

}  // namespace

std::optional<WellDate> ReadSheetDate(std::string_view field, DateOrder order) {
  const std::optional<DateParts> parts = TakeApart(field);
  if (!parts) return std::nullopt;
  int month = parts->first;
  int day = parts->second;
  if (parts->ordered &&
      (order == DateOrder::Unknown ? UsualOrder(*parts) : order) == DateOrder::DayFirst) {
    std::swap(month, day);
  }
  if (parts->monthAlone) day = 1;
  if (!IsRealDate(parts->year, month, day)) return std::nullopt;
  return WellDate{{parts->year, month, day}, parts->monthAlone};
}

DateOrder OrderReadIn(std::string_view field, DateOrder order) {
  if (order != DateOrder::Unknown) return order;
  const std::optional<DateParts> parts = TakeApart(field);
  return parts ? UsualOrder(*parts) : DateOrder::MonthFirst;
}

OrderFacts OrderFactsOf(std::string_view field) {
  OrderFacts facts;
  const std::optional<DateParts> parts = TakeApart(field);
  if (!parts || !parts->ordered) return facts;
  const int first = parts->first;
  const int second = parts->second;
  if (first > 12 && second >= 1 && second <= 12) facts.shows = DateOrder::DayFirst;
  if (second > 12 && first >= 1 && first <= 12) facts.shows = DateOrder::MonthFirst;
  facts.depends = first != second && first >= 1 && first <= 12 && second >= 1 && second <= 12;
  return facts;
}

}  // namespace wellrun
