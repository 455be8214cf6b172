// What the kinds of plot take from the wells, checked on the plot as data:
// zero and missing readings as gaps (or on the floor), streams that are all
// zero left out of the legend, the field's stack and the type curve's
// percentiles, and the user's bounds on the axes drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/WellFile.h"
#include "plots/FieldPlots.h"
#include "plots/PlotDrawing.h"
#include "plots/WellPlots.h"

namespace wellrun {
namespace {

WellSeries SeriesOf(const std::string& bytes, ReadingKind kind = ReadingKind::Volumes) {
  auto content = std::make_unique<WellFileContent>();
  ReadWellRecords(bytes, *content);
  return ReadWellSeries(content->rows, 1, static_cast<int>(content->recordCount), "W", kind);
}

// "gap", "floor" or the value, point by point.
std::vector<std::string> Shown(const std::vector<PlotPoint>& points) {
  std::vector<std::string> shown;
  for (const PlotPoint& point : points) {
    shown.push_back(std::isnan(point.y)  ? "gap"
                    : point.y == AtFloor ? "floor"
                                         : std::to_string(std::lround(point.y)));
  }
  return shown;
}

TEST(PlotKinds, ZeroAndMissingReadingsAreGaps) {
  // January and February of 2020 have 31 and 29 days; April is missing.
  const std::string well =
      "\"1/2020\",0,3100,0,0\r\n\"2/2020\",0,0,0,0\r\n\"3/2020\",0,6200,0,0\r\n"
      "\"5/2020\",0,3100,0,0\r\n";
  const struct {
    ZeroReadings zeros;
    std::vector<std::string> shown;
  } cases[] = {
      {ZeroReadings::Gaps, {"100", "gap", "200", "gap", "100"}},
      {ZeroReadings::Floor, {"100", "floor", "200", "100"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Shown(RatePoints(SeriesOf(well), PlotStream::Gas, c.zeros)), c.shown);
  }
  // Daily readings as rates: a missing day is a gap too.
  const std::string daily =
      "\"1/01/2020\",0,5,0,0\r\n\"1/02/2020\",0,6,0,0\r\n"
      "\"1/04/2020\",0,7,0,0\r\n";
  EXPECT_EQ(
      Shown(RatePoints(SeriesOf(daily, ReadingKind::Rates), PlotStream::Gas, ZeroReadings::Gaps)),
      (std::vector<std::string>{"5", "6", "gap", "7"}));
}

TEST(PlotKinds, AStreamThatIsAllZeroIsLeftOutOfTheLegend) {
  auto content = std::make_unique<WellFileContent>();
  ReadWellRecords("\"1/2020\",0,3100,10,0\r\n\"2/2020\",0,2900,9,0\r\n", *content);
  PlotSettings settings;
  const Plot plot = PlotOfWell({&content->rows, content->recordCount, 1, 2, "W"}, settings).plot;
  std::vector<std::string> labels;
  for (const Curve& curve : plot.curves) labels.push_back(curve.label);
  EXPECT_EQ(labels, (std::vector<std::string>{"Gas", "Oil"}));
  EXPECT_EQ(plot.notes, (std::vector<std::string>{"Water: every reading zero"}));
}

TEST(PlotKinds, TheFieldStacksTheWellsMonthByMonth) {
  // Two wells, one a month later than the other and one a daily well
  // whose days are summed into their month.
  std::vector<WellSeries> wells = {
      SeriesOf("\"1/2020\",0,3100,0,0\r\n\"2/2020\",0,2900,0,0\r\n"),
      SeriesOf("\"2/01/2020\",0,290,0,0\r\n\"2/02/2020\",0,290,0,0\r\n\"3/2020\",0,310,0,0\r\n"),
  };
  wells[1].name = "V";
  PlotSettings settings;
  settings.kind = PlotKind::Field;
  const Plot plot = PlotOfWells(wells, settings).plot;
  ASSERT_EQ(plot.bands.size(), 2u);
  EXPECT_EQ(plot.bands[0].high, (std::vector<double>{100, 100, 0}));
  EXPECT_EQ(plot.bands[1].low, (std::vector<double>{100, 100, 0}));
  EXPECT_EQ(plot.bands[1].high, (std::vector<double>{100, 120, 10}));
  EXPECT_EQ(plot.title, "Field of 2 wells");
}

TEST(PlotKinds, TypeCurvePercentilesMonthByMonthFromThePeak) {
  // Five wells' rates from their peaks; P10 the high one, P90 the low.
  const std::vector<std::vector<double>> wells = {
      {100, 80, 60}, {200, 150}, {300, 240, 200}, {400, 0, 330}, {500, 420, 350}};
  const std::vector<TypeCurveMonth> months = TypeCurveMonths(wells, 3);
  ASSERT_EQ(months.size(), 3u);
  EXPECT_EQ(months[0].wells, 5);
  EXPECT_DOUBLE_EQ(months[0].p50, 300);
  EXPECT_DOUBLE_EQ(months[0].p10, 460);  // between 400 and 500
  EXPECT_DOUBLE_EQ(months[0].p90, 140);
  EXPECT_EQ(months[1].wells, 4);  // a shut-in month is not a rate of zero
  EXPECT_DOUBLE_EQ(months[1].p50, 195);
  EXPECT_EQ(months[2].wells, 4);
  // From the peak on: a rise before it is left out.
  MonthlyVolumes volumes{24240, {310, 620, 465}};  // January to March 2020
  const std::vector<double> rates = RatesFromPeak(volumes);
  EXPECT_EQ(rates.size(), 2u);
  EXPECT_NEAR(rates[0], 620 / 29.0, 1e-9);
}

TEST(PlotKinds, TheUsersBoundsAreTheAxisEnds) {
  Plot plot;
  plot.y.scale = AxisScale::Logarithmic;
  plot.curves.push_back({.label = "Gas", .points = {{0, 2e5}, {1, 2.4e7}}});
  EXPECT_EQ(FitPlotAxes(plot, 600, 400).left.min, 1e5);
  EXPECT_EQ(FitPlotAxes(plot, 600, 400).left.max, 1e8);
  plot.y.min = 1e6;
  plot.y.max = 5e7;
  const PlotAxes bounded = FitPlotAxes(plot, 600, 400);
  EXPECT_EQ(bounded.left.min, 1e6);
  EXPECT_EQ(bounded.left.max, 5e7);
  plot.y.scale = AxisScale::Linear;
  plot.y.min = std::nullopt;
  const PlotAxes linear = FitPlotAxes(plot, 600, 400);
  EXPECT_EQ(linear.left.min, 0);  // rates are read from zero
  EXPECT_EQ(linear.left.max, 5e7);
}

}  // namespace
}  // namespace wellrun
