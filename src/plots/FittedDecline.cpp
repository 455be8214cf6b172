#include "plots/FittedDecline.h"

#include <cmath>
#include <cstdio>

namespace wellrun {

namespace {

// Samples along the curve: a hyperbolic bend drawn smooth at the usual
// sizes, and few enough numbers for the SVG plots of a field's report.
constexpr int CurveSamples = 200;

}  // namespace

FittedDecline FitDecline(const WellTable& rows, float recordCount, const FitRequest& request) {
  FittedDecline fitted;
  fitted.analysis = AnalyseDecline(rows, recordCount, request.options);
  const DeclineAnalysis& analysis = fitted.analysis;
  if (analysis.verdict != FitVerdict::Fitted) return fitted;
  const double origin = static_cast<double>(analysis.history.originDay);
  fitted.windowFrom = origin;
  fitted.windowTo = origin + analysis.history.endTime * DaysPerYear;
  const double end =
      std::min(analysis.forecast.stopTime, analysis.history.endTime + request.forecastYears);
  std::vector<double> times;
  times.reserve(CurveSamples + 1);
  for (int i = 0; i <= CurveSamples; ++i) times.push_back(end * i / CurveSamples);
  fitted.hasRange = analysis.range.samples > 0;
  const DeclineCurve& curve = analysis.fit.curve;
  for (const double time : times) {
    DeclineSample sample{origin + time * DaysPerYear, curve.Rate(time), curve.Cumulative(time), 0,
                         0};
    if (fitted.hasRange) {
      const Spread rates = analysis.range.RateAt(time);
      sample.low = rates.p90;
      sample.high = rates.p10;
    }
    fitted.samples.push_back(sample);
  }
  return fitted;
}

std::string DeclineModelText(const DeclineAnalysis& analysis) {
  const DeclineCurve& curve = analysis.fit.curve;
  char text[120];
  if (analysis.fit.model == DeclineModel::Hyperbolic) {
    std::snprintf(text, sizeof text, "hyperbolic, b %.2f, Di %.0f %%/yr", curve.b(),
                  100 * curve.FirstYearDecline());
  } else {
    std::snprintf(text, sizeof text, "%s, Di %.0f %%/yr", DeclineModelName(analysis.fit.model),
                  100 * curve.FirstYearDecline());
  }
  return text;
}

std::string FittedCurveLabel(const FittedDecline& fitted) {
  std::string stream = StreamName(fitted.analysis.options.stream);
  stream[0] = static_cast<char>(stream[0] - 'a' + 'A');
  return stream + " fit: " + DeclineModelText(fitted.analysis);
}

}  // namespace wellrun
