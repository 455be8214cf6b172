// The range of a fit: residuals resampled in blocks, percentiles read as
// reserves are reported, and the P90 to P10 spread of a noisy well's EUR and
// rates, the same for the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "decline/BlockResampling.h"
#include "decline/DeclineAnalysis.h"
#include "decline/ForecastProfile.h"
#include "decline/Percentiles.h"
#include "model/WellFile.h"

namespace wellrun {
namespace {

TEST(DeclineRange, PercentilesAreReadAsReservesAre) {
  const struct {
    const char* name;
    std::vector<double> values;
    Spread spread;
  } cases[] = {
      {"eleven in any order", {11, 3, 7, 1, 9, 5, 2, 10, 4, 8, 6}, {2, 6, 10}},
      {"between two values", {0, 10}, {1, 5, 9}},
      {"one value", {4}, {4, 4, 4}},
      {"ties", {5, 5, 5, 1, 9}, {2.6, 5, 7.4}},
  };
  for (auto c : cases) {
    const Spread spread = SpreadOf(c.values);
    EXPECT_DOUBLE_EQ(spread.p90, c.spread.p90) << c.name;
    EXPECT_DOUBLE_EQ(spread.p50, c.spread.p50) << c.name;
    EXPECT_DOUBLE_EQ(spread.p10, c.spread.p10) << c.name;
  }
}

TEST(DeclineRange, BlocksAreLongerWhereNeighboursAreAlike) {
  const struct {
    const char* name;
    double (*residual)(int);
    int length;
  } cases[] = {
      {"changing sign each row", [](int i) { return i % 2 ? 1.0 : -1.0; }, 5},  // cbrt(120)
      {"a fixed scatter", [](int i) { return std::sin(i * 2.4); }, 5},
      {"runs of ten", [](int i) { return (i / 10) % 2 ? 1.0 : -1.0; }, 16},
      {"one long wave", [](int i) { return std::sin(i / 30.0); }, 40},  // a third of them
  };
  for (const auto& c : cases) {
    std::vector<double> residuals;
    for (int i = 0; i < 120; ++i) residuals.push_back(c.residual(i));
    EXPECT_EQ(BlockLengthFor(residuals), c.length) << c.name;
  }
}

TEST(DeclineRange, ResamplesResidualsInBlocksThatRunOnPastTheEnd) {
  std::vector<double> residuals;
  for (int i = 0; i < 27; ++i) residuals.push_back(i);
  SeededRandom random(7);
  std::vector<double> out;
  for (int round = 0; round < 20; ++round) {
    ResampleInBlocks(residuals, residuals.size(), 3, random, out);
    ASSERT_EQ(out.size(), residuals.size());
    // Within each block of three the residuals follow each other, 26 then 0.
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (i % 3 == 0) continue;
      EXPECT_EQ(out[i], std::fmod(out[i - 1] + 1, 27)) << "round " << round << ", place " << i;
    }
  }
  // Every start is drawn about equally often.
  std::vector<int> starts(27);
  for (int draw = 0; draw < 27000; ++draw) ++starts[random.Below(27)];
  for (int count : starts) EXPECT_NEAR(count, 1000, 120);
}

// Ten years of monthly gas of a hyperbolic decline with a fixed ±10 % scatter.
WellFileContent NoisyWell() {
  WellFileContent well;
  for (int row = 1; row <= 120; ++row) {
    const int month = (row - 1) % 12 + 1, year = 2010 + (row - 1) / 12;
    well.rows[row].date = std::to_string(month) + "/" + std::to_string(year);
    const double t = (row - 0.5) / 12;
    const double rate = 1000 * std::pow(1 + 0.5 * 1.2 * t, -2.0);
    well.rows[row].gas = static_cast<float>(rate * 30.4 * std::exp(0.1 * std::sin(row * 2.4)));
  }
  well.recordCount = 120;
  return well;
}

DeclineAnalysis Analyse(std::uint64_t seed, int samples) {
  const WellFileContent well = NoisyWell();
  DeclineOptions options;
  options.model = DeclineModel::Hyperbolic;
  options.range.seed = seed;
  options.range.samples = samples;
  return AnalyseDecline(well.rows, well.recordCount, options);
}

TEST(DeclineRange, SpreadsAroundTheFitAndRepeatsForTheSameSeed) {
  const DeclineAnalysis first = Analyse(1, 300);
  ASSERT_EQ(first.verdict, FitVerdict::Fitted);
  const DeclineRange& range = first.range;
  EXPECT_EQ(range.samples, 300);
  EXPECT_EQ(range.blockLength, 5);
  // A real spread, low to high, around the one number.
  EXPECT_LT(range.eur.p90, first.forecast.eur);
  EXPECT_GT(range.eur.p10, first.forecast.eur);
  EXPECT_LT(range.eur.p90, range.eur.p50);
  EXPECT_LT(range.eur.p50, range.eur.p10);
  EXPECT_NEAR(range.eur.p50 / first.forecast.eur, 1, 0.02);
  EXPECT_NEAR(range.eur.p10 - range.eur.p50, range.remaining.p10 - range.remaining.p50, 1e-6);

  const DeclineAnalysis again = Analyse(1, 300);
  EXPECT_EQ(again.range.eur.p90, range.eur.p90);
  EXPECT_EQ(again.range.eur.p10, range.eur.p10);
  const DeclineAnalysis other = Analyse(2, 300);
  EXPECT_NE(other.range.eur.p90, range.eur.p90);
  EXPECT_NEAR(other.range.eur.p90 / range.eur.p90, 1, 0.02);

  // Every period of the forecast has its rate's band around its rate, and the
  // monthly profile ends where the yearly one does.
  for (const ForecastStep step : {ForecastStep::Yearly, ForecastStep::Monthly}) {
    const std::vector<ForecastPeriod> periods = ForecastProfile(first, step);
    ASSERT_FALSE(periods.empty());
    for (const ForecastPeriod& period : periods) {
      EXPECT_LT(period.rateRange.p90, period.rate) << period.number;
      EXPECT_GT(period.rateRange.p10, period.rate) << period.number;
    }
    EXPECT_EQ(periods.back().endDay, first.forecast.years.back().endDay);
    EXPECT_NEAR(periods.back().cumulative, first.forecast.eur, 1e-6 * first.forecast.eur);
  }
}

TEST(DeclineRange, NoSamplesNoRange) {
  const DeclineAnalysis analysis = Analyse(1, 0);
  ASSERT_EQ(analysis.verdict, FitVerdict::Fitted);
  EXPECT_EQ(analysis.range.samples, 0);
  EXPECT_TRUE(analysis.range.curves.empty());
  EXPECT_EQ(analysis.forecast.years.front().rateRange.p10, 0);
}

}  // namespace
}  // namespace wellrun
