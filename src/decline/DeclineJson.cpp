/*
 * Writes a decline analysis as one JSON object. A fitted analysis gives its model, its curve's
 * parameters, fit quality, volumes, the EUR range and the yearly forecast. An unfitted one is
 * handed to DeclineJsonProblem, which gives only well, stream and reason. ParameterFields picks
 * the parameter names by the curve's shape. When the range holds no refits, every P90, P50 and P10
 * value is written as NaN.
 */
#include <cmath>

#include "decline/DeclineReport.h"
#include "decline/ProductionPeriod.h"
#include "decline/ReportWords.h"

namespace wellrun {

namespace {

// The curve's own parameters, by name.
std::string ParameterFields(const DeclineCurve& curve) {
  // Stretched and Duong curves keep their two shape parameters in first() and second(), named here
  // tau/n and a/m; Duong's qi is written as q1. Arps breaks out of the switch to the shared return
  // below.
  switch (curve.shape()) {
    case CurveShape::Stretched:
      return ",\"qi\":" + JsonNumber(curve.qi()) + ",\"tau_years\":" + JsonNumber(curve.first()) +
             ",\"n\":" + JsonNumber(curve.second());
    case CurveShape::Duong:
      return ",\"q1\":" + JsonNumber(curve.qi()) + ",\"a\":" + JsonNumber(curve.first()) +
             ",\"m\":" + JsonNumber(curve.second());
    case CurveShape::Arps: break;
  }
  // Beside the nominal di, the Arps fields carry two declines derived by the curve,
  // FirstYearDecline and TangentDecline.
  return ",\"qi\":" + JsonNumber(curve.qi()) + ",\"di_nominal\":" + JsonNumber(curve.di()) +
         ",\"di_effective\":" + JsonNumber(curve.FirstYearDecline()) +
         ",\"di_tangent\":" + JsonNumber(curve.TangentDecline()) +
         ",\"b\":" + JsonNumber(curve.b());
}

}  // namespace

std::string DeclineReportJson(std::string_view name, const DeclineAnalysis& analysis) {
  const DeclineOptions& options = analysis.options;
  std::string json =
      "{\"well\":" + JsonText(name) + ",\"stream\":" + JsonText(StreamName(options.stream));
  // The fields of an unfitted analysis stop at well and stream plus its reason; none of the
  // numbers below are written.
  if (analysis.verdict != FitVerdict::Fitted) {
    return DeclineJsonProblem(name, options.stream, analysis.reason);
  }
  const DeclineCurve& curve = analysis.fit.curve;
  const DeclineForecast& forecast = analysis.forecast;
  const DeclineHistory& history = analysis.history;
  json += ",\"fitted\":true,\"model\":" + JsonText(DeclineModelName(analysis.fit.model));
  // The origin the curve's time is counted from: the first day of the earliest good row's period,
  // so every time in years below is measured from this day.
  json += ",\"start\":" + JsonText(DailyDateText(history.originDay));
  json += ParameterFields(curve);
  json += ",\"terminal_effective\":" + JsonNumber(options.terminalEffective);
  // Years after the origin, as SwitchTime gives it.
  json += ",\"switch_years\":" + JsonNumber(curve.SwitchTime());
  json += ",\"rows_fitted\":" + std::to_string(history.points.size());
  json += ",\"fit_from\":" + JsonText(FitFromText(analysis));
  json += ",\"fit_to\":" + JsonText(FitToText(analysis));
  json += ",\"rows_zero\":" + std::to_string(history.zeroRows);
  json += ",\"rows_undated\":" + std::to_string(history.undatedRows);
  json += ",\"rmse\":" + JsonNumber(analysis.rmse);
  json += ",\"r_squared\":" + JsonNumber(analysis.rSquared);
  json += ",\"end\":" + JsonText(EndDateText(analysis));
  json += ",\"cumulative\":" + JsonNumber(forecast.cumulative);
  json += ",\"remaining\":" + JsonNumber(forecast.remaining);
  json += ",\"eur\":" + JsonNumber(forecast.eur);
  // Samples counts only the refits that converged, so it can be zero even when sampling was asked
  // for; the ranges are then written as NaN.
  const bool ranged = analysis.range.samples > 0;
  const Spread none{NAN, NAN, NAN};
  const Spread eurRange = ranged ? analysis.range.eur : none;
  json += ",\"eur_p90\":" + JsonNumber(eurRange.p90);
  json += ",\"eur_p50\":" + JsonNumber(eurRange.p50);
  json += ",\"eur_p10\":" + JsonNumber(eurRange.p10);
  // Both are written even without a range; the seed is the one asked for, since EstimateRange
  // copies it before any early return.
  json += ",\"range_samples\":" + std::to_string(analysis.range.samples);
  json += ",\"seed\":" + std::to_string(analysis.range.seed);
  json += ",\"limit_rate\":" + JsonNumber(forecast.limitRate);
  // Counted from the forecast's start, not from the origin: startTime 5.0 and stopTime 17.25 give
  // 12.25. It is infinity when the limit is not reached.
  json += ",\"years_to_limit\":" +
          JsonNumber(forecast.limitReached ? forecast.stopTime - forecast.startTime : INFINITY);
  json += ",\"flags\":[";
  // A comma goes before every flag but the first.
  for (std::size_t i = 0; i < analysis.flags.size(); ++i) {
    json += (i > 0 ? "," : "") + JsonText(analysis.flags[i]);
  }
  json += "],\"forecast\":[";
  for (std::size_t i = 0; i < forecast.years.size(); ++i) {
    const ForecastPeriod& year = forecast.years[i];
    // Each year is its own object; its rate P-values are NaN under the same no-range rule as the
    // EUR's.
    json += std::string(i > 0 ? "," : "") + "{\"year\":" + std::to_string(year.number) +
            ",\"ends\":" + JsonText(DailyDateText(year.endDay)) +
            ",\"rate\":" + JsonNumber(year.rate) + ",\"volume\":" + JsonNumber(year.volume) +
            ",\"cumulative\":" + JsonNumber(year.cumulative) +
            ",\"rate_p90\":" + JsonNumber(ranged ? year.rateRange.p90 : NAN) +
            ",\"rate_p50\":" + JsonNumber(ranged ? year.rateRange.p50 : NAN) +
            ",\"rate_p10\":" + JsonNumber(ranged ? year.rateRange.p10 : NAN) + "}";
  }
  // Every object ends with a newline, as DeclineJsonProblem's does, so several wells' objects come
  // out one per line.
  return json + "]}\n";
}

// The same well and stream fields as a fitted object, then fitted false and the reason in place of
// numbers.
std::string DeclineJsonProblem(std::string_view name, Stream stream, std::string_view problem) {
  return "{\"well\":" + JsonText(name) + ",\"stream\":" + JsonText(StreamName(stream)) +
         ",\"fitted\":false,\"reason\":" + JsonText(problem) + "}\n";
}

}  // namespace wellrun
