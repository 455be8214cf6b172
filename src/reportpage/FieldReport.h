// What the HTML report of a field shows: one entry per well (its rows,
// dates, cumulative volumes, last rate, decline model, EUR with its range
// where there is one, flags, the fit report and its plots) and the field's
// own plots, with the wells that could not be read.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "model/WellTable.h"
#include "plots/StreamUnits.h"
#include "plots/WellSeries.h"

namespace wellrun {

struct WellReport {
  std::string name;    // the well's name as the table shows it
  std::string anchor;  // the id of its section: letters, digits, "-" and "_" alone
  int rows = 0;
  std::string firstDate;  // as the well holds them
  std::string lastDate;
  long firstDay = 0;  // the same as days, to sort by
  long lastDay = 0;
  double cumulative[4] = {0, 0, 0, 0};  // pressure (unused), gas, oil, water
  double lastRate = 0;                  // of the report's stream, a day
  bool fitted = false;
  std::string model;  // "hyperbolic, b 0.71, Di 56 %/yr", or why there is no fit
  double eur = 0;
  std::optional<Spread> range;  // of the EUR, where the analysis made one
  std::vector<std::string> flags;
  std::string fitReport;           // the fit job's report of the well
  std::vector<std::string> plots;  // the plots' files, relative to the page
};

struct FieldReport {
  std::string title;
  PlotStream stream = PlotStream::Gas;
  StreamUnits units;
  std::vector<WellReport> wells;
  std::vector<std::string> fieldPlots;  // the field plot and the type curve
  std::vector<std::string> problems;    // wells that could not be read, with why
};

// The summary of a well for the report: its series (read from `rows`), and
// the decline analysis of the report's stream (fitted or not).
WellReport SummariseWell(const WellTable& rows, const WellSeries& series,
                         const DeclineAnalysis& analysis, PlotStream stream);

// A name made safe for a file or an id: letters, digits, "-" and "_" kept,
// every other byte "_".
std::string SafeName(std::string_view name);

}  // namespace wellrun
