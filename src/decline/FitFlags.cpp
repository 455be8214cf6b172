/*
 * Turns a fit's residuals and weights into flags for the reader. OutlierRows marks residuals more
 * than 3.5 robust scales from their median. RowFlags names such rows by date, or for a robust fit
 * the rows weighted below 0.5, at most six of them. RunsFlags raises a flag when the residual runs
 * score falls below -3. InitialRate and LargestRate return the fitted initial daily rate and the
 * history's largest daily rate.
 */
#include "decline/FitFlags.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "decline/ResidualRuns.h"
#include "decline/RobustWeights.h"

namespace wellrun {

namespace {

// In units of RobustScale of the residuals.
constexpr double OutlierDeviations = 3.5;
// A robust fit's rows weighing less than this are named.
constexpr double NamedWeight = 0.5;
// Lists longer than this end with ", and N more".
constexpr std::size_t MostNamedRows = 6;
// Residual runs this far below their expected number (in standard deviations)
// show a curve that misses the history systematically; residuals this small
// (in ln) are rounding and are not looked at.
constexpr double RunsAlarm = -3;
// Compared with the fit's rmse, not with each residual; a history of fewer than LeastRowsForRuns
// residuals gets no runs flag.
constexpr double RoundingResidual = 1e-4;
constexpr std::size_t LeastRowsForRuns = 10;

// The result is cut at 95 characters by snprintf.
std::string Format(const char* format, double value) {
  char text[96];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// "3/2021 at 5 % of the curve, 7/2022 at 310 %, and 2 more".
template <typename Describe>
std::string RowList(const DeclineHistory& history, const std::vector<std::size_t>& rows,
                    Describe describe) {
  std::string text;
  // k is the position in the list and rows[k] the point's index, and describe receives both. Eight
  // rows name six dates, then ", and 2 more".
  for (std::size_t k = 0; k < rows.size() && k < MostNamedRows; ++k) {
    text += (k > 0 ? ", " : "") + PointDateText(history.points[rows[k]]) + describe(k, rows[k]);
  }
  if (rows.size() > MostNamedRows) {
    text += ", and " + std::to_string(rows.size() - MostNamedRows) + " more";
  }
  return text;
}

}  // namespace

std::vector<std::size_t> OutlierRows(const std::vector<double>& residuals) {
  const double scale = RobustScale(residuals);
  // The median is taken from a copy, leaving residuals in row order for the loop's indices.
  std::vector<double> values(residuals);
  const double median = MedianOf(values);
  std::vector<std::size_t> rows;
  for (std::size_t i = 0; i < residuals.size(); ++i) {
    // With median 0.02 and scale 0.1, a row is flagged when its residual lies beyond 0.35 from
    // 0.02, such as -0.4. An empty residual list gives no rows.
    if (std::abs(residuals[i] - median) > OutlierDeviations * scale) rows.push_back(i);
  }
  return rows;
}

std::vector<std::string> RowFlags(const DeclineHistory& history, const ModelFit& fit, bool robust) {
  // The robust path looks only at weights and always returns one flag, even when no row fell below
  // half.
  if (robust) {
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < fit.weights.size(); ++i) {
      if (fit.weights[i] < NamedWeight) rows.push_back(i);
    }
    if (rows.empty()) return {"robust fit (bisquare): no row weighed down to less than half"};
    return {"robust fit (bisquare): weighed down " +
            RowList(history, rows, [&](std::size_t, std::size_t row) {
              return Format(" (weight %.2f)", fit.weights[row]);
            })};
  }
  const std::vector<std::size_t> rows = OutlierRows(fit.residuals);
  if (rows.empty()) return {};
  return {"rows far from the curve (beyond 3.5 robust deviations): " +
          RowList(history, rows,
                  [&](std::size_t k, std::size_t row) {
                    // A residual is ln of observed over fitted, so exp of it is the share of the
                    // curve: -3.0 gives 5 % and 1.13 gives 310 %. "of it" appears only on the
                    // first entry.
                    return Format(k == 0 ? " at %.3g %% of it" : " at %.3g %%",
                                  100 * std::exp(fit.residuals[row]));
                  }) +
          "; --robust weighs such rows down"};
}

std::vector<std::string> RunsFlags(const ModelFit& fit, double rmse) {
  // The negated comparisons also turn away a NaN rmse or a NaN runs score.
  if (fit.residuals.size() < LeastRowsForRuns || !(rmse > RoundingResidual)) return {};
  const double runs = ResidualRunsScore(fit.residuals);
  if (!(runs < RunsAlarm)) return {};
  return {Format("the curve misses the history systematically (residual runs z = %.1f)", runs)};
}

double InitialRate(const DeclineHistory& history, const ModelFit& fit) {
  // Duong's curve is unbounded at time 0, so it is read at the earliest point's time instead of
  // qi.
  if (fit.curve.shape() != CurveShape::Duong) return fit.curve.qi();
  double earliest = INFINITY;
  for (const HistoryPoint& point : history.points) earliest = std::min(earliest, point.time);
  return fit.curve.Rate(earliest);
}

double LargestRate(const DeclineHistory& history) {
  // The maximum is taken on logRate and turned back into a rate; an empty history gives exp(-inf),
  // which is 0.
  double largest = -INFINITY;
  for (const HistoryPoint& point : history.points) largest = std::max(largest, point.logRate);
  return std::exp(largest);
}

}  // namespace wellrun
