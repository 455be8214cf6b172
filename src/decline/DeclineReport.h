// A decline analysis written out for people (a page of labelled lines and an
// optional yearly table), for other programs (JSON) and for a field (one CSV
// line per well).
#pragma once

#include <string>
#include <string_view>

#include "decline/DeclineAnalysis.h"

namespace wellrun {

// The labelled report of a fitted analysis of well `name`; `table` adds the
// yearly forecast.
std::string DeclineReportText(std::string_view name, const DeclineAnalysis& analysis, bool table);

// The same as one JSON object, with the yearly forecast; a history that could
// not be fitted gives its reason and no numbers.
std::string DeclineReportJson(std::string_view name, const DeclineAnalysis& analysis);

// The CSV header and one line per well: name, stream, model, the curve's
// parameters (qi, Di nominal and secant, b; tau and n; a and m, with q1 in
// qi), cumulative, remaining, EUR and its P90, P50 and P10, R-squared, the
// dates of the first and last rows fitted, and the flags (the reason, for a
// history not fitted).
extern const char* const DeclineCsvHeader;
std::string DeclineCsvLine(std::string_view name, const DeclineAnalysis& analysis);

// The forecast of a fitted well as the CSV rows engineers load into
// economics, calendar month by month or year by year: well, stream, the
// period's number, its last day, the rate at its end, its volume, the
// cumulative at its end, and the rate's P90 and P10 (empty without a range).
extern const char* const ForecastCsvHeader;
std::string ForecastCsvLines(std::string_view name, const DeclineAnalysis& analysis,
                             ForecastStep step);

// The JSON object and the CSV line of a well that has no fit, with what
// stood in the way (a history that cannot be fitted, a file that cannot be read).
std::string DeclineJsonProblem(std::string_view name, Stream stream, std::string_view problem);
std::string DeclineCsvProblem(std::string_view name, Stream stream, std::string_view problem);

}  // namespace wellrun
