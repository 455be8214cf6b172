// The axes fitted to the data, as tables of cases: the ends and labels of
// linear, logarithmic and date axes for the magnitudes wells really have.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plots/AxisTicks.h"

namespace wellrun {
namespace {

std::vector<std::string> Labels(const AxisLayout& axis) {
  std::vector<std::string> labels;
  for (const Tick& tick : axis.ticks) {
    if (!tick.label.empty()) labels.push_back(tick.label);
  }
  return labels;
}

std::size_t Minors(const AxisLayout& axis) {
  std::size_t count = 0;
  for (const Tick& tick : axis.ticks) count += tick.label.empty() ? 1 : 0;
  return count;
}

TEST(AxisTicks, LinearAxesTakeRoundStepsGivingFourToTenLabels) {
  const struct {
    double lo, hi;
    double min, max;
    std::vector<std::string> labels;
  } cases[] = {
      {0,
       24e6,
       0,
       25e6,
       {"0", "5,000,000", "10,000,000", "15,000,000", "20,000,000", "25,000,000"}},
      {0, 1, 0, 1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
      {0, 97, 0, 100, {"0", "20", "40", "60", "80", "100"}},
      {0,
       0.033,
       0,
       0.035,
       {"0.000", "0.005", "0.010", "0.015", "0.020", "0.025", "0.030", "0.035"}},
      {200000,
       240000,
       200000,
       240000,
       {"200,000", "205,000", "210,000", "215,000", "220,000", "225,000", "230,000", "235,000",
        "240,000"}},
      {-3, 7, -4, 8, {"-4", "-2", "0", "2", "4", "6", "8"}},
      // A constant reading is read from zero.
      {5, 5, 0, 5, {"0", "1", "2", "3", "4", "5"}},
      {0, 0, 0, 1, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
  };
  for (const auto& c : cases) {
    const AxisLayout axis = LinearAxis(c.lo, c.hi);
    EXPECT_DOUBLE_EQ(axis.min, c.min) << c.lo << " to " << c.hi;
    EXPECT_DOUBLE_EQ(axis.max, c.max) << c.lo << " to " << c.hi;
    EXPECT_EQ(Labels(axis), c.labels) << c.lo << " to " << c.hi;
  }
}

TEST(AxisTicks, EveryLinearSpanGetsFourToTenLabels) {
  for (double hi = 0.013; hi < 1e9; hi *= 1.37) {
    const std::size_t labels = Labels(LinearAxis(0, hi)).size();
    EXPECT_GE(labels, 4u) << hi;
    EXPECT_LE(labels, 11u) << hi;  // ten steps: eleven lines, both ends labelled
  }
}

TEST(AxisTicks, LabelsAcrossThePlotFitSideBySide) {
  const struct {
    double hi, pixels;
    std::vector<std::string> labels;
  } cases[] = {
      // Cumulative volumes: wide labels take fewer steps.
      {44e6, 590, {"0", "10,000,000", "20,000,000", "30,000,000", "40,000,000", "50,000,000"}},
      // Too narrow for four: never overlapping comes first.
      {44e6, 300, {"0", "50,000,000"}},
      // Months from a peak: narrow labels keep their round step.
      {127, 590, {"0", "20", "40", "60", "80", "100", "120", "140"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Labels(LinearAxisAcross(0, c.hi, c.pixels, 7)), c.labels) << c.hi << " " << c.pixels;
  }
}

TEST(AxisTicks, UserBoundsKeepTheirEnds) {
  const AxisLayout axis = LinearAxisBetween(1000, 4500);
  EXPECT_EQ(axis.min, 1000);
  EXPECT_EQ(axis.max, 4500);
  EXPECT_EQ(Labels(axis), (std::vector<std::string>{"1,000", "1,500", "2,000", "2,500", "3,000",
                                                    "3,500", "4,000", "4,500"}));
}

TEST(AxisTicks, LogarithmicAxesSpanTheDecadesTheDataNeed) {
  const struct {
    double lo, hi, pixels;
    double min, max;
    std::vector<std::string> labels;
    std::size_t minors;
  } cases[] = {
      // A field's monthly gas: 0.2 to 24 million, seven decades.
      {2e5, 2.4e7, 500, 1e5, 1e8, {"100,000", "1,000,000", "10,000,000", "100,000,000"}, 6},
      // One decade at least, its 2 and 5 labelled where there is room.
      {300, 700, 500, 100, 1000, {"100", "200", "500", "1,000"}, 0},
      // Exactly on decades: nothing added.
      {10, 1000, 500, 10, 1000, {"10", "20", "50", "100", "200", "500", "1,000"}, 0},
      // Ratios below one.
      {0.02, 3, 500, 0.01, 10, {"0.01", "0.1", "1", "10"}, 6},
      // Sixteen decades in 200 pixels: every second decade labelled.
      {1e-3,
       1e13,
       200,
       1e-3,
       1e13,
       {"0.01", "1", "100", "10,000", "1,000,000", "100,000,000", "10,000,000,000",
        "1,000,000,000,000"},
       41},
  };
  for (const auto& c : cases) {
    const AxisLayout axis = LogAxis(c.lo, c.hi, c.pixels, 22);
    EXPECT_DOUBLE_EQ(axis.min, c.min) << c.lo << " to " << c.hi;
    EXPECT_DOUBLE_EQ(axis.max, c.max) << c.lo << " to " << c.hi;
    EXPECT_EQ(Labels(axis), c.labels) << c.lo << " to " << c.hi;
    EXPECT_EQ(Minors(axis), c.minors) << c.lo << " to " << c.hi;
  }
}

// Days since 1/01/1970 of a date.
double Day(int year, int month, int day) {
  int y = year - (month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

TEST(AxisTicks, DateLabelsByMonthYearOrDecadeNeverOverlap) {
  const struct {
    const char* name;
    double first, last, pixels;
    std::vector<std::string> labels;
  } cases[] = {
      {"a month of days",
       Day(2020, 3, 1),
       Day(2020, 3, 31),
       800,
       {"Mar 1", "Mar 8", "Mar 15", "Mar 22"}},
      // Every second day, none so late in the month that the next first
      // follows within a day.
      {"a month of days, wide",
       Day(2020, 3, 1),
       Day(2020, 4, 2),
       1300,
       {"Mar 1", "Mar 3", "Mar 5", "Mar 7", "Mar 9", "Mar 11", "Mar 13", "Mar 15", "Mar 17",
        "Mar 19", "Mar 21", "Mar 23", "Mar 25", "Mar 27", "Apr 1"}},
      {"a year of months",
       Day(2019, 1, 1),
       Day(2020, 1, 1),
       800,
       {"Jan 2019", "Mar 2019", "May 2019", "Jul 2019", "Sep 2019", "Nov 2019", "Jan 2020"}},
      {"three years",
       Day(2018, 1, 1),
       Day(2021, 1, 1),
       800,
       {"Jan 2018", "Jul 2018", "Jan 2019", "Jul 2019", "Jan 2020", "Jul 2020", "Jan 2021"}},
      {"a multi-year well",
       Day(2008, 2, 1),
       Day(2023, 11, 30),
       800,
       {"2009", "2010", "2011", "2012", "2013", "2014", "2015", "2016", "2017", "2018", "2019",
        "2020", "2021", "2022", "2023"}},
      {"the same, narrow", Day(2008, 2, 1), Day(2023, 11, 30), 300, {"2010", "2015", "2020"}},
      {"a century",
       Day(1930, 1, 1),
       Day(2025, 1, 1),
       700,
       {"1930", "1940", "1950", "1960", "1970", "1980", "1990", "2000", "2010", "2020"}},
  };
  for (const auto& c : cases) {
    const AxisLayout axis = DateAxis(c.first, c.last, c.pixels, 7);
    EXPECT_EQ(Labels(axis), c.labels) << c.name;
    // No two labels closer than their width and two characters.
    double previous = -1e9;
    for (const Tick& tick : axis.ticks) {
      if (tick.label.empty()) continue;
      const double at = (tick.value - c.first) / (c.last - c.first) * c.pixels;
      EXPECT_GE(at - previous, static_cast<double>(tick.label.size() + 2) * 7.0 - 1)
          << c.name << " " << tick.label;
      previous = at;
    }
  }
}

TEST(AxisTicks, NumbersAreWrittenAsAnAxisLabelsThem) {
  const struct {
    double value, step;
    const char* text;
  } cases[] = {
      {24000000, 5000000, "24,000,000"},
      {0.05, 0.01, "0.05"},
      {2.5, 0.5, "2.5"},
      {-1500, 500, "-1,500"},
      {0, 0.1, "0.0"},
      {999, 1, "999"},
      {1000, 1000, "1,000"},
      {-0.0, 1, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AxisNumberText(c.value, c.step), c.text) << c.value;
}

}  // namespace
}  // namespace wellrun
