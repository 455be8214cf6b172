// Histories that cannot be fitted, or not well, answered plainly: refused
// with the reason, or fitted with the bound or misfit named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/Failure.h"
#include "decline/DeclineAnalysis.h"
#include "model/WellFile.h"
#include "support/FailureCodeOf.h"

namespace wellrun {
namespace {

// A monthly well from 1/2020 whose gas reading of row r (from 1) is gas(r).
template <typename Gas>
WellFileContent MonthlyWell(int rows, Gas gas) {
  WellFileContent well;
  for (int row = 1; row <= rows; ++row) {
    const int month = (row - 1) % 12 + 1, year = 2020 + (row - 1) / 12;
    well.rows[row].date = std::to_string(month) + "/" + std::to_string(year);
    well.rows[row].gas = static_cast<float>(gas(row));
  }
  well.recordCount = static_cast<float>(rows);
  return well;
}

// A well whose rows are the given dates and gas readings.
WellFileContent DatedWell(std::vector<std::pair<const char*, double>> rows) {
  WellFileContent well;
  int row = 0;
  for (const auto& [date, gas] : rows) {
    well.rows[++row].date = date;
    well.rows[row].gas = static_cast<float>(gas);
  }
  well.recordCount = static_cast<float>(rows.size());
  return well;
}

// A well that wanders up and down over the months, about 500 a day at most.
double Wandering(int row) {
  double level = 500;
  for (int k = 1; k <= row; ++k) level *= std::exp(0.6 * std::sin(k * 6.18) - 0.1);
  return level * 30.4;
}

// A small fixed wobble, so that a curve that fits leaves random-looking residuals.
double Wobble(int row) { return 1 + 0.02 * std::sin(row * 2.4); }

TEST(DeclineHonesty, RefusesHistoriesThatCannotBeFitted) {
  const struct {
    const char* name;
    WellFileContent well;
    FitVerdict verdict;
    const char* reason;
  } cases[] = {
      {"increasing", MonthlyWell(24, [](int row) { return 100.0 + 5 * row; }),
       FitVerdict::NotDeclining,
       "no significant decline in the gas rates: trend +45.8 % a year (95 % interval +42.0 % to "
       "+49.6 %)"},
      {"flat with noise", MonthlyWell(24, [](int row) { return 500 * Wobble(row); }),
       FitVerdict::NotDeclining,
       "no significant decline in the gas rates: trend -0.3 % a year (95 % interval -2.6 % to "
       "+2.1 %)"},
      {"two rows", MonthlyWell(2, [](int row) { return 1000.0 / row; }), FitVerdict::TooFewRows,
       "2 good rows of gas; a decline fit needs at least 3"},
      {"all zeros", MonthlyWell(12, [](int) { return 0.0; }), FitVerdict::TooFewRows,
       "0 good rows of gas; a decline fit needs at least 3"},
      {"rows sharing one date",
       DatedWell({{"3/2021", 900}, {"3/2021", 700}, {"3/2021", 800}, {"3/2021", 600}}),
       FitVerdict::Implausible,
       "the 4 good rows of gas all fall on one date, 3/2021; a decline needs readings over time"},
      {"readings no well gives",
       DatedWell({{"1/2020", 1e38}, {"2/2020", 5e20}, {"3/2020", 3e3}, {"4/2020", 1e-38}}),
       FitVerdict::Implausible,
       "the gas rates range from 3.33e-40 to 3.23e+36 a day, wider than any well's: check the "
       "readings of 4/2020 and 1/2020"},
      {"three days that could show anything",
       DatedWell({{"1/01/2020", 100}, {"1/02/2020", 40}, {"1/03/2020", 300}}),
       FitVerdict::Implausible,
       "no trend can be told from the 3 good rows of gas: within 95 % the rates could rise more "
       "than a thousandfold a year"},
  };
  for (const auto& c : cases) {
    const DeclineAnalysis analysis =
        AnalyseDecline(c.well.rows, c.well.recordCount, DeclineOptions{});
    EXPECT_EQ(analysis.verdict, c.verdict) << c.name;
    EXPECT_EQ(analysis.reason, c.reason) << c.name;
    EXPECT_EQ(testing::FailureCodeOf([&] { RequireFitted(analysis); }),
              FailureCode::IllegalFunctionCall)
        << c.name;
  }
}

TEST(DeclineHonesty, FlagsFitsOnABoundOrMissingTheHistory) {
  const struct {
    const char* name;
    WellFileContent well;
    DeclineModel model;
    std::vector<std::string> flags;
  } cases[] = {
      // Production falls to a third from one month to the next halfway through.
      {"step change",
       MonthlyWell(60, [](int row) { return 1000 * std::exp(-0.02 * row) * (row > 30 ? 0.3 : 1); }),
       DeclineModel::Auto,
       {"the curve misses the history systematically (residual runs z = -6.5)"}},
      // b = 3 behind a b-max of 2: the curve cannot follow.
      {"b beyond b-max",
       MonthlyWell(120, [](int row) { return 1000 * std::pow(1 + 3 * 2.0 * row / 12, -1 / 3.0); }),
       DeclineModel::Hyperbolic,
       {"at bound b = 2", "the curve misses the history systematically (residual runs z = -5.1)",
        // The first months lie above any curve of b 2 or less.
        "rows far from the curve (beyond 3.5 robust deviations): 1/2020 at 121 % of it, 2/2020 "
        "at 121 %; --robust weighs such rows down"}},
      // An exponential history asked for a hyperbolic curve.
      {"exponential as hyperbolic",
       MonthlyWell(36, [](int row) { return 1000 * std::exp(-0.05 * row) * Wobble(row); }),
       DeclineModel::Hyperbolic,
       // The readings are volumes of a month, so February's 28 days hold a
       // higher rate than the curve's.
       {"at bound b = 0",
        "rows far from the curve (beyond 3.5 robust deviations): 2/2021 at 110 % of it; --robust "
        "weighs such rows down"}},
  };
  for (const auto& c : cases) {
    DeclineOptions options;
    options.model = c.model;
    const DeclineAnalysis analysis = AnalyseDecline(c.well.rows, c.well.recordCount, options);
    ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << c.name;
    EXPECT_EQ(analysis.flags, c.flags) << c.name;
  }
}

// A forced curve whose initial rate is out of all proportion to the history
// (205648 a day on a well of 417 at most) is flagged as no forecast to use,
// and the default economic limit is taken from the history, not from it.
TEST(DeclineHonesty, NeverTakesTheLimitFromAnAbsurdInitialRate) {
  const WellFileContent well = MonthlyWell(30, Wandering);
  DeclineOptions options;
  options.model = DeclineModel::Harmonic;
  options.range.samples = 0;
  const DeclineAnalysis analysis = AnalyseDecline(well.rows, well.recordCount, options);
  ASSERT_EQ(analysis.verdict, FitVerdict::Fitted);
  const std::vector<std::string> expected = {
      "at bound: decline too steep to resolve",
      "the curve misses the history systematically (residual runs z = -5.2)",
      "the curve explains little of the history (R-squared 0.32)",
      "initial rate 206291 a day, 495 times the largest of the history: the harmonic curve does "
      "not describe this well and its forecast is not one to use",
      "the fitted rate is already below the economic limit"};
  EXPECT_EQ(analysis.flags, expected);
  // 1 % of the largest rate of the history.
  double largest = 0;
  for (const HistoryPoint& point : analysis.history.points) {
    largest = std::max(largest, std::exp(point.logRate));
  }
  EXPECT_NEAR(largest, 417.07, 0.01);
  EXPECT_NEAR(analysis.forecast.limitRate, largest / 100, 1e-9);
}

TEST(DeclineHonesty, RefusesSettingsOutOfRange) {
  const WellFileContent well = MonthlyWell(12, [](int row) { return 1000.0 / row; });
  const struct {
    const char* name;
    DeclineOptions options;
  } cases[] = {
      {"b-max 0", {.bMax = 0}},
      {"b-max 11", {.bMax = 11}},
      {"terminal 100 %", {.terminalEffective = 1}},
      {"negative terminal", {.terminalEffective = -0.1}},
      {"negative limit", {.limitRate = -1}},
      {"no horizon", {.years = 0}},
      {"not a number", {.bMax = NAN}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(
        testing::FailureCodeOf([&] { AnalyseDecline(well.rows, well.recordCount, c.options); }),
        FailureCode::IllegalFunctionCall)
        << c.name;
  }
}

}  // namespace
}  // namespace wellrun
