// The HTML report of a field as one page that works opened from the disk:
// its style and script inside it, its plots as SVG files beside it, and a
// policy that lets the page load nothing from anywhere else. A table of the
// wells sorts by any column and filters by name; the field plot and type
// curve stand above it and a section per well below.
#pragma once

#include <string>

#include "reportpage/FieldReport.h"

namespace wellrun {

std::string ReportPage(const FieldReport& report);

}  // namespace wellrun
