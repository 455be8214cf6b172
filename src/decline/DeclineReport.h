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

// The CSV header and one line per well: name, stream, model, qi, Di (nominal
// per year), b, EUR, its P90, P50 and P10 and the flags (the reason, for a
// history not fitted).
extern const char* const DeclineCsvHeader;
std::string DeclineCsvLine(std::string_view name, const DeclineAnalysis& analysis);

// The JSON object and the CSV line of a well that has no fit, with what
// stood in the way (a history that cannot be fitted, a file that cannot be read).
std::string DeclineJsonProblem(std::string_view name, Stream stream, std::string_view problem);
std::string DeclineCsvProblem(std::string_view name, Stream stream, std::string_view problem);

}  // namespace wellrun
