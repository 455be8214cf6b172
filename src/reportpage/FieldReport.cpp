#include "reportpage/FieldReport.h"

#include "plots/FittedDecline.h"

namespace wellrun {

std::string SafeName(std::string_view name) {
  std::string safe;
  for (const char c : name) {
    const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_';
    safe += kept ? c : '_';
  }
  return safe;
}

WellReport SummariseWell(const WellTable& rows, const WellSeries& series,
                         const DeclineAnalysis& analysis, PlotStream stream) {
  WellReport report;
  report.name = series.name;
  report.rows = static_cast<int>(series.readings.size()) + series.undatedRows;
  if (!series.readings.empty()) {
    report.firstDay = series.readings.front().firstDay;
    report.lastDay = series.readings.back().firstDay;
    report.firstDate = rows[series.readings.front().row].date;
    report.lastDate = rows[series.readings.back().row].date;
  }
  for (const PlotStream each : {PlotStream::Gas, PlotStream::Oil, PlotStream::Water}) {
    const std::vector<double> totals = series.Cumulative(each);
    report.cumulative[static_cast<int>(each)] = totals.empty() ? 0 : totals.back();
  }
  if (!series.readings.empty()) report.lastRate = series.Rate(series.readings.back(), stream);
  report.fitted = analysis.verdict == FitVerdict::Fitted;
  if (report.fitted) {
    report.model = DeclineModelText(analysis);
    report.eur = analysis.forecast.eur;
    if (analysis.range.samples > 0) report.range = analysis.range.eur;
    report.flags = analysis.flags;
  } else {
    report.model = "not fitted";
    report.flags.push_back(analysis.reason);
  }
  if (series.undatedRows > 0) {
    report.flags.push_back(std::to_string(series.undatedRows) +
                           (series.undatedRows == 1 ? " row" : " rows") + " without a real date");
  }
  return report;
}

}  // namespace wellrun
