#include <gtest/gtest.h>

#include <cmath>

#include "decline/DeclineHistory.h"
#include "model/WellFile.h"

namespace wellrun {
namespace {

// Rows of every kind: monthly, an unreadable date, a shut-in month, a daily row.
WellFileContent MixedWell() {
  WellFileContent well;
  const struct {
    const char* date;
    float gas;
  } rows[] = {{"1/2020", 310}, {"2/2020", 290}, {"bad", 100}, {"4/2020", 0}, {"5/01/2020", 5}};
  int row = 0;
  for (const auto& r : rows) {
    ++row;
    well.rows[row].date = r.date;
    well.rows[row].gas = r.gas;
    well.rows[row].oil = 7;
  }
  well.recordCount = static_cast<float>(row);
  return well;
}

TEST(DeclineHistory, ReadsVolumesOverTheirPeriods) {
  const DeclineHistory history =
      ReadDeclineHistory(MixedWell().rows, Stream::Gas, 2, 5, ReadingKind::Volumes);
  // From 2/01/2020: February (29 days, 290: 10 a day), then 5/01/2020 (5 a day).
  ASSERT_EQ(history.points.size(), 2u);
  EXPECT_EQ(history.originDay, 18293);
  EXPECT_DOUBLE_EQ(history.points[0].time, 14.5 / 365.25);
  EXPECT_DOUBLE_EQ(history.points[0].span, 29 / 365.25);
  EXPECT_DOUBLE_EQ(history.points[0].logRate, std::log(10.0));
  EXPECT_DOUBLE_EQ(history.points[1].time, 90.5 / 365.25);
  EXPECT_DOUBLE_EQ(history.points[1].logRate, std::log(5.0));
  EXPECT_DOUBLE_EQ(history.endTime, 91 / 365.25);
  EXPECT_EQ(history.zeroRows, 1);
  EXPECT_EQ(history.undatedRows, 1);
  // Every volume up to the window's end, the row before it and the undated one included.
  EXPECT_DOUBLE_EQ(history.cumulative, 705);
}

TEST(DeclineHistory, ReadsDailyRates) {
  const DeclineHistory history =
      ReadDeclineHistory(MixedWell().rows, Stream::Gas, 1, 5, ReadingKind::Rates);
  ASSERT_EQ(history.points.size(), 3u);
  EXPECT_DOUBLE_EQ(history.points[0].logRate, std::log(310.0));
  EXPECT_DOUBLE_EQ(history.points[2].logRate, std::log(5.0));
  // Rates times the days of their periods; a rate without a date has no volume.
  EXPECT_DOUBLE_EQ(history.cumulative, 310 * 31 + 290 * 29 + 5);
}

TEST(DeclineHistory, ReadsTheChosenStream) {
  const DeclineHistory history =
      ReadDeclineHistory(MixedWell().rows, Stream::Oil, 1, 5, ReadingKind::Volumes);
  EXPECT_EQ(history.points.size(), 4u);
  EXPECT_EQ(history.zeroRows, 0);
  EXPECT_DOUBLE_EQ(history.points[0].logRate, std::log(7.0 / 31));
}

}  // namespace
}  // namespace wellrun
