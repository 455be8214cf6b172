#include "decline/DeclineReport.h"

#include <cmath>
#include <cstdio>

#include "decline/ModelChoice.h"
#include "decline/ProductionPeriod.h"

namespace wellrun {

namespace {

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The day `time` years after the history's origin falls on.
long DayAt(const DeclineAnalysis& analysis, double time) {
  return analysis.history.originDay + std::lround(time * DaysPerYear);
}

// The last day of production: the day before the history's end.
std::string EndDateText(const DeclineAnalysis& analysis) {
  return DailyDateText(DayAt(analysis, analysis.history.endTime) - 1);
}

std::string Line(const char* label, const std::string& text) {
  std::string line = label;
  line.resize(14, ' ');
  return line + text + "\n";
}

std::string RowsText(const DeclineAnalysis& analysis) {
  const DeclineHistory& history = analysis.history;
  std::string text = std::to_string(history.points.size()) + " fitted";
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
  if (analysis.candidates.size() < 2) return text;
  text += ", chosen by AICc (";
  const int count = static_cast<int>(analysis.history.points.size());
  for (std::size_t i = 0; i < analysis.candidates.size(); ++i) {
    const ModelFit& candidate = analysis.candidates[i];
    const std::optional<double> criterion =
        CorrectedAic(candidate.sse, count, candidate.parameters);
    text += (i > 0 ? ", " : "") + std::string(DeclineModelName(candidate.model)) + " " +
            (criterion ? Format("%.1f", *criterion) : std::string("n/a"));
  }
  return text + ")";
}

std::string TerminalText(const DeclineAnalysis& analysis) {
  const DeclineCurve& curve = analysis.fit.curve;
  if (analysis.options.terminalEffective == 0) return "none";
  const std::string rate =
      Format("%.1f %% a year effective", 100 * analysis.options.terminalEffective);
  if (curve.terminal() == 0) return rate + ", not used by an exponential decline";
  if (std::isinf(curve.SwitchTime())) return rate + ", never reached";
  return rate + ", from " + DailyDateText(DayAt(analysis, curve.SwitchTime())) +
         Format(" (%.2f years)", curve.SwitchTime());
}

std::string LimitText(const DeclineAnalysis& analysis) {
  const DeclineForecast& forecast = analysis.forecast;
  const std::string limit = Format("%.4g a day", forecast.limitRate);
  if (!forecast.limitReached) {
    return limit + Format(", not reached within %g years", analysis.options.years);
  }
  return limit + ", reached " + DailyDateText(DayAt(analysis, forecast.stopTime)) +
         Format(" (%.2f years after ", forecast.stopTime - forecast.startTime) +
         EndDateText(analysis) + ")";
}

std::string RangeText(const DeclineAnalysis& analysis) {
  const DeclineRange& range = analysis.range;
  if (range.samples == 0) return "none";
  return Format("P90 %.0f, ", range.eur.p90) + Format("P50 %.0f, ", range.eur.p50) +
         Format("P10 %.0f ", range.eur.p10) + "(" + std::to_string(range.samples) +
         " resampled histories, seed " + std::to_string(range.seed) + ")";
}

std::string FlagsText(const DeclineAnalysis& analysis, const char* separator) {
  std::string text;
  for (const std::string& flag : analysis.flags) text += (text.empty() ? "" : separator) + flag;
  return text;
}

std::string JsonText(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\', quoted += c;
    } else if (byte < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

// Seven significant digits: as many as the single-precision readings hold.
std::string JsonNumber(double value) {
  return std::isfinite(value) ? Format("%.7g", value) : std::string("null");
}

std::string CsvText(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The EUR range's three columns and their commas, empty without a range.
std::string RangeCsv(const DeclineRange& range) {
  if (range.samples == 0) return ",,,";
  return Format("%.0f,", range.eur.p90) + Format("%.0f,", range.eur.p50) +
         Format("%.0f,", range.eur.p10);
}

}  // namespace

std::string DeclineReportText(std::string_view name, const DeclineAnalysis& analysis, bool table) {
  const DeclineCurve& curve = analysis.fit.curve;
  const DeclineForecast& forecast = analysis.forecast;
  const DeclineOptions& options = analysis.options;
  std::string text;
  text += Line("Well", std::string(name));
  text += Line("Stream", std::string(StreamName(options.stream)) + ", readings as " +
                             (options.readings == ReadingKind::Rates ? "daily rates" : "volumes"));
  text += Line("Rows", RowsText(analysis));
  text += Line("Model", ModelText(analysis));
  text +=
      Line("qi", Format("%.6g a day at ", curve.qi()) + DailyDateText(analysis.history.originDay));
  text += Line("Di", Format("%.4f a year nominal, ", curve.di()) +
                         Format("%.1f %% a year effective", 100 * curve.FirstYearDecline()));
  text += Line("b", Format("%.3f", curve.b()));
  text += Line("Terminal", TerminalText(analysis));
  text += Line("Fit", Format("RMSE %.4f of ln(rate), ", analysis.rmse) +
                          Format("R-squared %.4f", analysis.rSquared));
  text += Line("Cumulative", Format("%.0f to ", forecast.cumulative) + EndDateText(analysis));
  text += Line("Remaining", Format("%.0f", forecast.remaining));
  text += Line("EUR", Format("%.0f", forecast.eur));
  text += Line("EUR range", RangeText(analysis));
  text += Line("Limit", LimitText(analysis));
  text += Line("Flags", analysis.flags.empty() ? "none" : FlagsText(analysis, "; "));
  if (table) {
    text += "\nYear  Ends          Rate a day          Volume      Cumulative\n";
    for (const ForecastPeriod& year : forecast.years) {
      char row[128];
      std::snprintf(row, sizeof row, "%4d  %-10s  %12.6g  %14.0f  %14.0f\n", year.number,
                    DailyDateText(year.endDay).c_str(), year.rate, year.volume, year.cumulative);
      text += row;
    }
  }
  return text;
}

std::string DeclineReportJson(std::string_view name, const DeclineAnalysis& analysis) {
  const DeclineOptions& options = analysis.options;
  std::string json =
      "{\"well\":" + JsonText(name) + ",\"stream\":" + JsonText(StreamName(options.stream));
  if (analysis.verdict != FitVerdict::Fitted) {
    return DeclineJsonProblem(name, options.stream, analysis.reason);
  }
  const DeclineCurve& curve = analysis.fit.curve;
  const DeclineForecast& forecast = analysis.forecast;
  const DeclineHistory& history = analysis.history;
  json += ",\"fitted\":true,\"model\":" + JsonText(DeclineModelName(analysis.fit.model));
  json += ",\"start\":" + JsonText(DailyDateText(history.originDay));
  json += ",\"qi\":" + JsonNumber(curve.qi());
  json += ",\"di_nominal\":" + JsonNumber(curve.di());
  json += ",\"di_effective\":" + JsonNumber(curve.FirstYearDecline());
  json += ",\"b\":" + JsonNumber(curve.b());
  json += ",\"terminal_effective\":" + JsonNumber(options.terminalEffective);
  json += ",\"switch_years\":" + JsonNumber(curve.SwitchTime());
  json += ",\"rows_fitted\":" + std::to_string(history.points.size());
  json += ",\"rows_zero\":" + std::to_string(history.zeroRows);
  json += ",\"rows_undated\":" + std::to_string(history.undatedRows);
  json += ",\"rmse\":" + JsonNumber(analysis.rmse);
  json += ",\"r_squared\":" + JsonNumber(analysis.rSquared);
  json += ",\"end\":" + JsonText(EndDateText(analysis));
  json += ",\"cumulative\":" + JsonNumber(forecast.cumulative);
  json += ",\"remaining\":" + JsonNumber(forecast.remaining);
  json += ",\"eur\":" + JsonNumber(forecast.eur);
  const bool ranged = analysis.range.samples > 0;
  const Spread none{NAN, NAN, NAN};
  const Spread eurRange = ranged ? analysis.range.eur : none;
  json += ",\"eur_p90\":" + JsonNumber(eurRange.p90);
  json += ",\"eur_p50\":" + JsonNumber(eurRange.p50);
  json += ",\"eur_p10\":" + JsonNumber(eurRange.p10);
  json += ",\"range_samples\":" + std::to_string(analysis.range.samples);
  json += ",\"seed\":" + std::to_string(analysis.range.seed);
  json += ",\"limit_rate\":" + JsonNumber(forecast.limitRate);
  json += ",\"years_to_limit\":" +
          JsonNumber(forecast.limitReached ? forecast.stopTime - forecast.startTime : INFINITY);
  json += ",\"flags\":[";
  for (std::size_t i = 0; i < analysis.flags.size(); ++i) {
    json += (i > 0 ? "," : "") + JsonText(analysis.flags[i]);
  }
  json += "],\"forecast\":[";
  for (std::size_t i = 0; i < forecast.years.size(); ++i) {
    const ForecastPeriod& year = forecast.years[i];
    json += std::string(i > 0 ? "," : "") + "{\"year\":" + std::to_string(year.number) +
            ",\"ends\":" + JsonText(DailyDateText(year.endDay)) +
            ",\"rate\":" + JsonNumber(year.rate) + ",\"volume\":" + JsonNumber(year.volume) +
            ",\"cumulative\":" + JsonNumber(year.cumulative) +
            ",\"rate_p90\":" + JsonNumber(ranged ? year.rateRange.p90 : NAN) +
            ",\"rate_p50\":" + JsonNumber(ranged ? year.rateRange.p50 : NAN) +
            ",\"rate_p10\":" + JsonNumber(ranged ? year.rateRange.p10 : NAN) + "}";
  }
  return json + "]}\n";
}

const char* const DeclineCsvHeader =
    "well,stream,model,qi,di,b,eur,eur_p90,eur_p50,eur_p10,flags\n";

std::string DeclineCsvLine(std::string_view name, const DeclineAnalysis& analysis) {
  if (analysis.verdict != FitVerdict::Fitted) {
    return DeclineCsvProblem(name, analysis.options.stream, analysis.reason);
  }
  const std::string line = CsvText(name) + "," + StreamName(analysis.options.stream) + ",";
  const DeclineCurve& curve = analysis.fit.curve;
  return line + DeclineModelName(analysis.fit.model) + Format(",%.6g", curve.qi()) +
         Format(",%.6g", curve.di()) + Format(",%.4f", curve.b()) +
         Format(",%.0f,", analysis.forecast.eur) + RangeCsv(analysis.range) +
         CsvText(FlagsText(analysis, "; ")) + "\n";
}

std::string DeclineJsonProblem(std::string_view name, Stream stream, std::string_view problem) {
  return "{\"well\":" + JsonText(name) + ",\"stream\":" + JsonText(StreamName(stream)) +
         ",\"fitted\":false,\"reason\":" + JsonText(problem) + "}\n";
}

std::string DeclineCsvProblem(std::string_view name, Stream stream, std::string_view problem) {
  return CsvText(name) + "," + StreamName(stream) + ",,,,,,,,," + CsvText(problem) + "\n";
}

}  // namespace wellrun
