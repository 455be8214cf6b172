// The pieces the decline reports share: numbers and dates as they are
// written, quoting for JSON and CSV, the fit window, the flags, and the
// volumes of a forecast rounded so that the printed parts add up to the
// printed whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decline/DeclineAnalysis.h"

namespace wellrun {

// printf's `format` of one number.
std::string Format(const char* format, double value);

// The day `time` years after the history's origin falls on.
long DayAt(const DeclineAnalysis& analysis, double time);

// The last day of production: the day before the history's end.
std::string EndDateText(const DeclineAnalysis& analysis);

// The dates of the earliest and latest rows fitted.
std::string FitFromText(const DeclineAnalysis& analysis);
std::string FitToText(const DeclineAnalysis& analysis);

std::string FlagsText(const DeclineAnalysis& analysis, const char* separator);

// A JSON string of the text: valid UTF-8 with no control in it, whatever
// the text held (control bytes and bytes that are not UTF-8 as \\xHH).
std::string JsonText(std::string_view text);
// Seven significant digits (as many as the single-precision readings
// hold); null for a value that is not a finite number.
std::string JsonNumber(double value);

// A volume rounded to a whole number, as the reports print it: each
// period's printed volume is the difference of the rounded cumulatives
// around it, so the printed volumes add up to the printed remaining.
double RoundedVolume(double volume);

// The label and text of each line of the curve's parameters in the report:
// qi, Di and b; qi, tau and n; or q1, a and m.
struct ParameterLine {
  const char* label;
  std::string text;
};
std::vector<ParameterLine> ParameterLines(const DeclineAnalysis& analysis);

}  // namespace wellrun
