#include "welldata/Calendar.h"

#include "console/NumberReading.h"
#include "console/NumberText.h"

namespace wellrun {

namespace {

// Pieces of a text by character positions; a text shorter than asked gives
// what it has.
std::string_view Left(std::string_view text, std::size_t count) { return text.substr(0, count); }

std::string_view Right(std::string_view text, std::size_t count) {
  return text.size() > count ? text.substr(text.size() - count) : text;
}

// `start` counts from 1.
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
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    if (month == static_cast<float>(m)) return kDays[m - 1];
  }
  return 0;
}

// The month text: two characters when the third one is "/", otherwise one.
std::string_view MonthText(std::string_view date) {
  return Left(date, Mid(date, 3, 1) == "/" ? 2 : 1);
}

// The year text of the next year: the last four characters of the text of the
// year read as a number plus one, worked in double precision.
std::string NextYearText(std::string_view yearText) {
  return std::string(Right(StrForm(ReadNumber(yearText) + 1.0), 4));
}

}  // namespace

std::string StepDay(std::string_view nextDate) {
  std::string yearText(Right(nextDate, 4));
  const std::string_view monthText = MonthText(nextDate);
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
  std::string yearText(Right(nextDate, 4));
  float month = static_cast<float>(ReadNumber(MonthText(nextDate))) + 1;
  if (month > 12) {
    month = 1;
    yearText = NextYearText(yearText);
  }
  return Digits(month) + "/" + yearText;
}

}  // namespace wellrun
