#include "model/Calendar.h"

#include "formats/NumberReading.h"
#include "formats/NumberText.h"
#include "model/DateParts.h"

namespace wellrun {

namespace {

// A piece of a text by character position (`start` counts from 1); a text
// shorter than asked gives what it has.
std::string_view Mid(std::string_view text, std::size_t start, std::size_t count) {
  return start > text.size() ? std::string_view{} : text.substr(start - 1, count);
}

// The text of a number without the blank that stands for its sign.
std::string Digits(float value) {
  std::string text = StrForm(value);
  if (text.front() == ' ') text.erase(0, 1);
  return text;
}

int MonthLength(float month) {
  constexpr int DaysOfMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    if (month == static_cast<float>(m)) return DaysOfMonth[m - 1];
  }
  return 0;
}

// The year text of the next year: the last four characters of the text of the
// year read as a number plus one, worked in double precision.
std::string NextYearText(std::string_view yearText) {
  return std::string(YearPart(StrForm(ReadNumber(yearText) + 1.0), 4));
}

}  // namespace

std::string StepDay(std::string_view nextDate) {
  std::string yearText(YearPart(nextDate, 4));
  const std::string_view monthText = MonthPart(nextDate);
  const auto month = static_cast<float>(ReadNumber(monthText));
  // A one-digit day, as in 1/5/1988, reads from the two characters "5/".
  const auto day = static_cast<float>(ReadNumber(Mid(nextDate, monthText.size() + 2, 2)));
  float monthOut = month;
  float newDay = day + 1;
  if (newDay > static_cast<float>(MonthLength(month))) {
    newDay = 1;
    monthOut = month + 1;
    if (month == 12) {
      monthOut = 1;
      yearText = NextYearText(yearText);
    }
  }
  std::string dayOut = Digits(newDay);
  if (newDay < 10) dayOut.insert(0, 1, '0');
  return Digits(monthOut) + "/" + dayOut + "/" + yearText;
}

std::string StepMonth(std::string_view nextDate) {
  std::string yearText(YearPart(nextDate, 4));
  float month = static_cast<float>(ReadNumber(MonthPart(nextDate))) + 1;
  if (month > 12) {
    month = 1;
    yearText = NextYearText(yearText);
  }
  return Digits(month) + "/" + yearText;
}

}  // namespace wellrun
