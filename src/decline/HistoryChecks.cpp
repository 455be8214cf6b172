#include "decline/HistoryChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "decline/LogLinearFit.h"

namespace wellrun {

namespace {

constexpr int LeastGoodRows = 3;
// Rates further apart than this (a factor of a million million) come from no
// well: readings of 1e-38 and 1e38 are a file's fault, not a decline.
constexpr double WidestLogRange = 27.63;  // ln(1e12)
// A trend whose 95 % interval reaches beyond a thousandfold rise a year
// cannot be told from the rows.
constexpr double WildestLogTrend = 6.908;  // ln(1000)

// The 97.5th percentile of Student's t with `df` degrees of freedom: the
// half-width of a 95 % interval in standard errors.
double StudentT975(int df) {
  static const double table[] = {12.706, 4.303, 3.182, 2.776, 2.571, 2.447, 2.365, 2.306,
                                 2.262,  2.228, 2.201, 2.179, 2.160, 2.145, 2.131, 2.120,
                                 2.110,  2.101, 2.093, 2.086, 2.080, 2.074, 2.069, 2.064,
                                 2.060,  2.056, 2.052, 2.048, 2.045, 2.042};
  if (df <= 30) return table[std::max(df, 1) - 1];
  // Beyond the table, Cornish and Fisher's expansion about the normal 1.96.
  const double z = 1.959964, n = df;
  return z + (z * z * z + z) / (4 * n) +
         (5 * std::pow(z, 5) + 16 * z * z * z + 3 * z) / (96 * n * n);
}

std::string Percent(double logTrend) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f %%", 100 * std::expm1(logTrend));
  return text;
}

}  // namespace

const char* StreamName(Stream stream) {
  switch (stream) {
    case Stream::Gas: return "gas";
    case Stream::Oil: return "oil";
    case Stream::Water: return "water";
  }
  return "";
}

HistoryVerdict CheckHistory(const DeclineHistory& history, Stream stream) {
  const std::string name = StreamName(stream);
  const std::vector<HistoryPoint>& points = history.points;
  const int count = static_cast<int>(points.size());
  if (count < LeastGoodRows) {
    return {FitVerdict::TooFewRows,
            std::to_string(count) + " good rows of " + name + "; a decline fit needs at least 3"};
  }
  const auto [low, high] = std::minmax_element(
      points.begin(), points.end(),
      [](const HistoryPoint& a, const HistoryPoint& b) { return a.logRate < b.logRate; });
  if (high->logRate - low->logRate > WidestLogRange) {
    char text[160];
    std::snprintf(text, sizeof text,
                  "the %s rates range from %.3g to %.3g a day, wider than any well's: check the "
                  "readings of %s and %s",
                  name.c_str(), std::exp(low->logRate), std::exp(high->logRate),
                  PointDateText(*low).c_str(), PointDateText(*high).c_str());
    return {FitVerdict::Implausible, text};
  }
  const bool oneDate = std::all_of(points.begin(), points.end(), [&](const HistoryPoint& point) {
    return point.time == points.front().time;
  });
  if (oneDate) {
    return {FitVerdict::Implausible, "the " + std::to_string(count) + " good rows of " + name +
                                         " all fall on one date, " + PointDateText(points.front()) +
                                         "; a decline needs readings over time"};
  }
  const LogLinearFit trend = FitLogLinear(points);
  const double half = StudentT975(count - 2) * trend.slopeError;
  const double from = trend.slope - half, to = trend.slope + half;
  if (to < 0) return {};
  if (!(to < WildestLogTrend)) {
    return {FitVerdict::Implausible,
            "no trend can be told from the " + std::to_string(count) + " good rows of " + name +
                ": within 95 % the rates could rise more than a thousandfold a year"};
  }
  return {FitVerdict::NotDeclining, "no significant decline in the " + name + " rates: trend " +
                                        Percent(trend.slope) + " a year (95 % interval " +
                                        Percent(from) + " to " + Percent(to) + ")"};
}

}  // namespace wellrun
