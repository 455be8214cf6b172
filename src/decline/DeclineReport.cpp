/*
 * Builds the labelled text report of a fitted analysis. Each line is a label padded to 14 columns
 * followed by its text. The helpers put into words the rows left out, the model choice with each
 * candidate's AICc, the terminal decline, the economic limit and the EUR range. Volumes are
 * rounded with RoundedVolume before printing so the printed figures add up exactly. The optional
 * yearly table takes each year's volume as a difference of those rounded cumulatives.
 */
#include "decline/DeclineReport.h"

#include <cmath>
#include <cstdio>

#include "decline/ModelChoice.h"
#include "decline/ProductionPeriod.h"
#include "decline/ReportWords.h"

namespace wellrun {

namespace {

std::string Line(const char* label, const std::string& text) {
  std::string line = label;
  // Pads short labels with spaces to column 14 and cuts longer ones to 14: "EUR range" (9
  // characters) gets 5 spaces.
  line.resize(14, ' ');
  return line + text + "\n";
}

std::string RowsText(const DeclineAnalysis& analysis) {
  const DeclineHistory& history = analysis.history;
  std::string text = std::to_string(history.points.size()) + " fitted";
  // 40 points with 2 zero rows and 1 undated gives "40 fitted; left out: 2 with zero or missing
  // production, 1 without a readable date". The comma goes in only when both counts are present.
  if (history.zeroRows > 0 || history.undatedRows > 0) {
    text += "; left out:";
    if (history.zeroRows > 0) {
      text += " " + std::to_string(history.zeroRows) + " with zero or missing production";
    }
    if (history.zeroRows > 0 && history.undatedRows > 0) text += ",";
    if (history.undatedRows > 0) {
      text += " " + std::to_string(history.undatedRows) + " without a readable date";
    }
  }
  return text;
}

std::string ModelText(const DeclineAnalysis& analysis) {
  std::string text = DeclineModelName(analysis.fit.model);
  // With fewer than two candidates there was no choice to explain, so only the model name is
  // printed.
  if (analysis.candidates.size() < 2) return text;
  text += ", chosen by AICc (";
  const int count = static_cast<int>(analysis.history.points.size());
  for (std::size_t i = 0; i < analysis.candidates.size(); ++i) {
    const ModelFit& candidate = analysis.candidates[i];
    // Each candidate is scored on the same row count, the history's fitted points, with its own
    // sse and parameter count; a criterion CorrectedAic cannot give is printed as n/a.
    const std::optional<double> criterion =
        CorrectedAic(candidate.sse, count, candidate.parameters);
    text += (i > 0 ? ", " : "") + std::string(DeclineModelName(candidate.model)) + " " +
            (criterion ? Format("%.1f", *criterion) : std::string("n/a"));
  }
  return text + ")";
}

std::string TerminalText(const DeclineAnalysis& analysis) {
  const DeclineCurve& curve = analysis.fit.curve;
  // The order matters: no terminal rate asked for gives "none" before the curve is looked at. A
  // terminalEffective of 0.06 prints "6.0 % a year effective".
  if (analysis.options.terminalEffective == 0) return "none";
  const std::string rate =
      Format("%.1f %% a year effective", 100 * analysis.options.terminalEffective);
  // A curve whose terminal() is zero gets the exponential wording; an infinite SwitchTime means
  // the switch is never reached.
  if (curve.terminal() == 0) return rate + ", not used by an exponential decline";
  if (std::isinf(curve.SwitchTime())) return rate + ", never reached";
  return rate + ", from " + DailyDateText(DayAt(analysis, curve.SwitchTime())) +
         Format(" (%.2f years)", curve.SwitchTime());
}

std::string LimitText(const DeclineAnalysis& analysis) {
  const DeclineForecast& forecast = analysis.forecast;
  const std::string limit = Format("%.4g a day", forecast.limitRate);
  if (!forecast.limitReached) {
    // The horizon printed is options.years, with %g, so 30 prints as "30".
    return limit + Format(", not reached within %g years", analysis.options.years);
  }
  // The years are counted from the forecast's start, and the history's end date is named after
  // them.
  return limit + ", reached " + DailyDateText(DayAt(analysis, forecast.stopTime)) +
         Format(" (%.2f years after ", forecast.stopTime - forecast.startTime) +
         EndDateText(analysis) + ")";
}

std::string RangeText(const DeclineAnalysis& analysis) {
  const DeclineRange& range = analysis.range;
  if (range.samples == 0) return "none";
  // The range's EURs are printed as whole numbers. Samples is the count of refits that converged.
  return Format("P90 %.0f, ", range.eur.p90) + Format("P50 %.0f, ", range.eur.p50) +
         Format("P10 %.0f ", range.eur.p10) + "(" + std::to_string(range.samples) +
         " resampled histories, seed " + std::to_string(range.seed) + ")";
}

}  // namespace

std::string DeclineReportText(std::string_view name, const DeclineAnalysis& analysis, bool table) {
  const DeclineForecast& forecast = analysis.forecast;
  const DeclineOptions& options = analysis.options;
  std::string text;
  text += Line("Well", std::string(name));
  text += Line("Stream", std::string(StreamName(options.stream)) + ", readings as " +
                             (options.readings == ReadingKind::Rates ? "daily rates" : "volumes"));
  text += Line("Rows", RowsText(analysis));
  text += Line("Model", ModelText(analysis));
  for (const ParameterLine& line : ParameterLines(analysis)) text += Line(line.label, line.text);
  text += Line("Terminal", TerminalText(analysis));
  text += Line("Fit", Format("RMSE %.4f of ln(rate), ", analysis.rmse) +
                          Format("R-squared %.4f", analysis.rSquared));
  // Whole numbers that add up as printed: Cumulative + Remaining = EUR, and
  // the years' volumes make the Remaining.
  const double cumulative = RoundedVolume(forecast.cumulative);
  const double eur = RoundedVolume(forecast.eur);
  text += Line("Cumulative", Format("%.0f to ", cumulative) + EndDateText(analysis));
  // Remaining is taken as the difference of the two rounded figures rather than from
  // forecast.remaining, so that the three lines add exactly.
  text += Line("Remaining", Format("%.0f", eur - cumulative));
  text += Line("EUR", Format("%.0f", eur));
  text += Line("EUR range", RangeText(analysis));
  text += Line("Limit", LimitText(analysis));
  // The flags share one line, separated by semicolons.
  text += Line("Flags", analysis.flags.empty() ? "none" : FlagsText(analysis, "; "));
  if (table) {
    text += "\nYear  Ends          Rate a day          Volume      Cumulative\n";
    // The table starts from the rounded cumulative to date. If that is 120000 and year 1 reaches
    // 135400, the row prints 15400, and the volumes sum to the last cumulative minus the starting
    // one.
    double previous = cumulative;
    for (const ForecastPeriod& year : forecast.years) {
      const double reached = RoundedVolume(year.cumulative);
      // The 128-byte buffer holds the fixed-width fields; snprintf cuts a longer row rather than
      // overrunning it.
      char row[128];
      std::snprintf(row, sizeof row, "%4d  %-10s  %12.6g  %14.0f  %14.0f\n", year.number,
                    DailyDateText(year.endDay).c_str(), year.rate, reached - previous, reached);
      text += row;
      previous = reached;
    }
  }
  return text;
}

}  // namespace wellrun
