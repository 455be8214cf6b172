#include "decline/ReportWords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/EscapedText.h"
#include "decline/ProductionPeriod.h"

namespace wellrun {

std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

long DayAt(const DeclineAnalysis& analysis, double time) {
  return analysis.history.originDay + std::lround(time * DaysPerYear);
}

std::string EndDateText(const DeclineAnalysis& analysis) {
  return DailyDateText(DayAt(analysis, analysis.history.endTime) - 1);
}

namespace {

const HistoryPoint& EdgePoint(const DeclineAnalysis& analysis, bool latest) {
  const std::vector<HistoryPoint>& points = analysis.history.points;
  auto earlier = [](const HistoryPoint& a, const HistoryPoint& b) { return a.time < b.time; };
  return latest ? *std::max_element(points.begin(), points.end(), earlier)
                : *std::min_element(points.begin(), points.end(), earlier);
}

}  // namespace

std::string FitFromText(const DeclineAnalysis& analysis) {
  return PointDateText(EdgePoint(analysis, false));
}

std::string FitToText(const DeclineAnalysis& analysis) {
  return PointDateText(EdgePoint(analysis, true));
}

std::string FlagsText(const DeclineAnalysis& analysis, const char* separator) {
  std::string text;
  for (const std::string& flag : analysis.flags) text += (text.empty() ? "" : separator) + flag;
  return text;
}

std::string JsonText(std::string_view text) {
  // Escaped first, so the string is valid UTF-8 without a control in it
  // whatever bytes a file or a name held; then quoted as JSON quotes.
  std::string quoted = "\"";
  for (const char c : EscapedText(text)) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string JsonNumber(double value) {
  return std::isfinite(value) ? Format("%.7g", value) : std::string("null");
}

double RoundedVolume(double volume) { return std::round(volume); }

std::vector<ParameterLine> ParameterLines(const DeclineAnalysis& analysis) {
  const DeclineCurve& curve = analysis.fit.curve;
  const std::string start = DailyDateText(analysis.history.originDay);
  switch (curve.shape()) {
    case CurveShape::Stretched:
      return {{"qi", Format("%.6g a day at ", curve.qi()) + start},
              {"tau", Format("%.4g years", curve.first())},
              {"n", Format("%.3f", curve.second())}};
    case CurveShape::Duong:
      return {{"q1", Format("%.6g a day one year after ", curve.qi()) + start},
              {"a", Format("%.4g a year^(1-m)", curve.first())},
              {"m", Format("%.3f", curve.second())}};
    case CurveShape::Arps: break;
  }
  return {{"qi", Format("%.6g a day at ", curve.qi()) + start},
          {"Di", Format("%.4f a year nominal, effective ", curve.di()) +
                     Format("%.1f %% a year secant, ", 100 * curve.FirstYearDecline()) +
                     Format("%.1f %% tangent", 100 * curve.TangentDecline())},
          {"b", Format("%.3f", curve.b())}};
}

}  // namespace wellrun
