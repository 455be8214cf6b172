/*
 * Writes a decline analysis as CSV text: one summary line per well and stream in the columns of
 * DeclineCsvHeader, a line with only the name, stream and problem when there is no fit, and one
 * forecast line per period of ForecastProfile. Every string cell goes through CsvCell and numbers
 * through Format.
 */
#include <cmath>

#include "decline/DeclineReport.h"
#include "decline/ForecastProfile.h"
#include "decline/ProductionPeriod.h"
#include "decline/ReportWords.h"
#include "formats/CsvCell.h"

namespace wellrun {

namespace {

// The curve's parameters in their columns: qi (q1 for Duong's curve), Di
// nominal and secant, b, tau, n, a and m; those of other forms empty.
std::string ParameterColumns(const DeclineCurve& curve) {
  // Every branch writes the eight fields from qi to m with seven commas and no trailing one; the
  // caller adds the comma before the cumulative column.
  const std::string qi = Format("%.6g,", curve.qi());
  switch (curve.shape()) {
    case CurveShape::Stretched:
      return qi + ",,," + Format("%.6g,", curve.first()) + Format("%.4f,,", curve.second());
    case CurveShape::Duong:
      return qi + ",,,,," + Format("%.6g,", curve.first()) + Format("%.4f", curve.second());
    case CurveShape::Arps: break;
  }
  return qi + Format("%.6g,", curve.di()) + Format("%.6g,", curve.FirstYearDecline()) +
         Format("%.4f,,,,", curve.b());
}

// The EUR range's three columns, empty without a range.
std::string RangeColumns(const DeclineRange& range) {
  // Without samples the three EUR range fields are written empty, as two commas.
  if (range.samples == 0) return ",,";
  return Format("%.0f,", RoundedVolume(range.eur.p90)) +
         Format("%.0f,", RoundedVolume(range.eur.p50)) +
         Format("%.0f", RoundedVolume(range.eur.p10));
}

}  // namespace

const char* const DeclineCsvHeader =
    "well,stream,model,qi,di_nominal,di_secant,b,tau_years,n,a,m,cumulative,remaining,eur,"
    "eur_p90,eur_p50,eur_p10,r_squared,fit_from,fit_to,flags\n";

std::string DeclineCsvLine(std::string_view name, const DeclineAnalysis& analysis) {
  if (analysis.verdict != FitVerdict::Fitted) {
    return DeclineCsvProblem(name, analysis.options.stream, analysis.reason);
  }
  // Both volumes are rounded before the subtraction, so the remaining column equals the printed
  // EUR minus the printed cumulative.
  const double cumulative = RoundedVolume(analysis.forecast.cumulative);
  const double eur = RoundedVolume(analysis.forecast.eur);
  return CsvCell(name) + "," + StreamName(analysis.options.stream) + "," +
         DeclineModelName(analysis.fit.model) + "," + ParameterColumns(analysis.fit.curve) + "," +
         Format("%.0f,", cumulative) + Format("%.0f,", eur - cumulative) + Format("%.0f,", eur) +
         RangeColumns(analysis.range) + Format(",%.4f,", analysis.rSquared) +
         FitFromText(analysis) + "," + FitToText(analysis) + "," +
         CsvCell(FlagsText(analysis, "; ")) + "\n";
}

std::string DeclineCsvProblem(std::string_view name, Stream stream, std::string_view problem) {
  // The problem goes in the flags column, with every column between the stream and the flags left
  // empty.
  return CsvCell(name) + "," + StreamName(stream) + ",,,,,,,,,,,,,,,,,,," + CsvCell(problem) + "\n";
}

const char* const ForecastCsvHeader =
    "well,stream,period,ends,rate,volume,cumulative,rate_p90,rate_p10\n";

std::string ForecastCsvLines(std::string_view name, const DeclineAnalysis& analysis,
                             ForecastStep step) {
  const std::string well = CsvCell(name) + "," + StreamName(analysis.options.stream) + ",";
  std::string lines;
  // The first period's volume is measured from the history's cumulative, so it shows only what the
  // forecast adds.
  double previous = RoundedVolume(analysis.forecast.cumulative);
  for (const ForecastPeriod& period : ForecastProfile(analysis, step)) {
    // Each volume is a difference of rounded cumulatives, so the printed volumes add up to the
    // printed cumulative.
    const double reached = RoundedVolume(period.cumulative);
    lines += well + std::to_string(period.number) + "," + DailyDateText(period.endDay) +
             Format(",%.6g,", period.rate) + Format("%.0f,", reached - previous) +
             Format("%.0f,", reached);
    if (analysis.range.samples > 0) {
      lines += Format("%.6g,", period.rateRange.p90) + Format("%.6g", period.rateRange.p10);
    } else {
      // With no range both rate columns stay empty: this single comma ends the empty rate_p90
      // field and leaves rate_p10 empty.
      lines += ",";
    }
    lines += "\n";
    previous = reached;
  }
  return lines;
}

}  // namespace wellrun
