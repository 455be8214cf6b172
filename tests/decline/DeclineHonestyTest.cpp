// Histories that cannot be fitted, or not well, answered plainly: refused
// with the reason, or fitted with the bound or misfit named.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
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
       FitVerdict::NotDeclining, "the gas rates are not declining (trend +45.8 % a year)"},
      {"flat with noise", MonthlyWell(24, [](int row) { return 500 * Wobble(row); }),
       FitVerdict::NotDeclining, "the gas rates are not declining (trend -0.3 % a year)"},
      {"two rows", MonthlyWell(2, [](int row) { return 1000.0 / row; }), FitVerdict::TooFewRows,
       "2 good rows of gas; a decline fit needs at least 3"},
      {"all zeros", MonthlyWell(12, [](int) { return 0.0; }), FitVerdict::TooFewRows,
       "0 good rows of gas; a decline fit needs at least 3"},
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
       {"at bound b = 2", "the curve misses the history systematically (residual runs z = -5.1)"}},
      // An exponential history asked for a hyperbolic curve.
      {"exponential as hyperbolic",
       MonthlyWell(36, [](int row) { return 1000 * std::exp(-0.05 * row) * Wobble(row); }),
       DeclineModel::Hyperbolic,
       {"at bound b = 0"}},
  };
  for (const auto& c : cases) {
    DeclineOptions options;
    options.model = c.model;
    const DeclineAnalysis analysis = AnalyseDecline(c.well.rows, c.well.recordCount, options);
    ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << c.name;
    EXPECT_EQ(analysis.flags, c.flags) << c.name;
  }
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
