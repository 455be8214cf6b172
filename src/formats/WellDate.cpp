/*
 * Reads date texts by trimming blanks, choosing "/" when present and "-" otherwise, splitting into
 * fields, turning each field into a length-checked number and checking the day against the real
 * calendar.
 */
#include "formats/WellDate.h"

namespace wellrun {

namespace {

// The number of a field of 1 to 4 digits whose length is from `fewest` to
// `most`; -1 for anything else.
int FieldNumber(std::string_view text, std::size_t fewest, std::size_t most) {
  if (text.size() < fewest || text.size() > most) return -1;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The text split at each separator into up to three fields; the count, or 0
// for more than three.
int SplitFields(std::string_view text, char separator, std::string_view (&fields)[3]) {
  int count = 0;
  for (;;) {
    const std::size_t at = text.find(separator);
    // The count is tested before storing, so a fourth field returns 0: 1/2/3/4 splits into four
    // fields and is refused.
    if (count == 3) return 0;
    fields[count++] = text.substr(0, at);
    if (at == std::string_view::npos) return count;
    text.remove_prefix(at + 1);
  }
}

std::optional<WellDate> Checked(int year, int month, int day, bool monthly) {
  // A -1 from FieldNumber marks a field of the wrong length or with a non-digit.
  if (year < 0 || month < 0 || day < 0 || !IsRealDate(year, month, day)) return std::nullopt;
  return WellDate{{year, month, day}, monthly};
}

}  // namespace

std::optional<WellDate> ReadWellDate(std::string_view text) {
  const std::size_t begin = text.find_first_not_of(' ');
  if (begin == std::string_view::npos) return std::nullopt;
  text = text.substr(begin, text.find_last_not_of(' ') - begin + 1);
  std::string_view f[3];
  if (text.find('/') != std::string_view::npos) {
    const int count = SplitFields(text, '/', f);
    // M/YYYY names a whole month, so its day is 1 and monthly is set.
    if (count == 2) return Checked(FieldNumber(f[1], 4, 4), FieldNumber(f[0], 1, 2), 1, true);
    if (count == 3) {
      return Checked(FieldNumber(f[2], 4, 4), FieldNumber(f[0], 1, 2), FieldNumber(f[1], 1, 2),
                     false);
    }
    return std::nullopt;
  }
  const int count = SplitFields(text, '-', f);
  if (count == 2) return Checked(FieldNumber(f[0], 4, 4), FieldNumber(f[1], 2, 2), 1, true);
  // A four-character first field means YYYY-MM-DD; any other three "-" fields are read as
  // MM-DD-YYYY.
  if (count == 3 && f[0].size() == 4) {
    return Checked(FieldNumber(f[0], 4, 4), FieldNumber(f[1], 2, 2), FieldNumber(f[2], 2, 2),
                   false);
  }
  if (count == 3) {
    return Checked(FieldNumber(f[2], 4, 4), FieldNumber(f[0], 1, 2), FieldNumber(f[1], 1, 2),
                   false);
  }
  return std::nullopt;
}

std::string WellDateText(const CalendarDate& date, bool monthly) {
  std::string text = std::to_string(date.month) + "/";
  // Only the day is padded to two digits; the month keeps a single digit when it has one, and the
  // year is padded to four below.
  if (!monthly) text += (date.day < 10 ? "0" : "") + std::to_string(date.day) + "/";
  const std::string year = std::to_string(date.year);
  return text + std::string(year.size() < 4 ? 4 - year.size() : 0, '0') + year;
}

}  // namespace wellrun
