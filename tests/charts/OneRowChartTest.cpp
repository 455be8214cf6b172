// A well of one row (every newly created well) and a time window of one row
// without a forecast range: the chart spans one row on each side of it, its
// single reading is a short mark in the middle, and the date axis is labelled
// as usual.
#include <gtest/gtest.h>

#include "support/ChartFixture.h"

namespace wellrun::testing {
namespace {

TEST(OneRowChart, TheSingleReadingStandsInTheMiddle) {
  struct Case {
    Adapter adapter;
    ChartKind kind;
    int middleX;         // the viewport's middle column of pixels
    int markPixels;      // the mark's width
    TextPlace label;     // where the first date label stands
    int pressureColour;  // the pressure curve's colour
  };
  const Case cases[] = {
      {Adapter::Cga, ChartKind::Linear, 180, 7, {25, 5}, 3},
      {Adapter::Cga, ChartKind::Logarithmic, 180, 7, {25, 5}, 3},
      {Adapter::Ega, ChartKind::Linear, 345, 13, {41, 7}, 14},
      {Adapter::Ega, ChartKind::Logarithmic, 345, 13, {41, 7}, 14},
      {Adapter::Vga, ChartKind::Linear, 345, 13, {57, 6}, 14},
      {Adapter::Vga, ChartKind::Logarithmic, 345, 13, {57, 5}, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.adapter)) + " " + Name(c.kind));
    // A new well: one row of readings.
    ProgramState state = LoadedWell({"3/14/1988"}, {"", 1000, 0, 0, 0});
    GraphSettings& s = state.GraphSettings;
    s.ShowGas = s.ShowOil = s.ShowWater = s.ShowGor = "N";
    s.LineStyle = 2;  // no grid, so only the mark is in its row
    const DrawnChart chart = DrawChart(c.kind, c.adapter, state);
    ASSERT_EQ(chart.modeAfter, ScreenMode::Text);
    EXPECT_EQ(chart.PixelX(1), c.middleX);
    const int y = chart.PixelY(c.kind == ChartKind::Linear ? 1000.0F : std::log(1000.0F));
    EXPECT_EQ(chart.Pixel(c.middleX, y), c.pressureColour);
    EXPECT_EQ(chart.CountInRow(y, c.pressureColour), c.markPixels);
    EXPECT_EQ(chart.Pixel(c.middleX - c.markPixels / 2, y), c.pressureColour);
    EXPECT_EQ(chart.Pixel(c.middleX + c.markPixels / 2, y), c.pressureColour);
    EXPECT_EQ(chart.TextAt(c.label.row, c.label.col, 4), "3/88");
  }
}

// A one-row time window inside a longer well draws the same way: the row
// chosen, one row of room on each side, the rows beside it not drawn.
TEST(OneRowChart, OneRowWindowOfALongerWell) {
  ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 30), {"", 500, 0, 0, 0});
  state.WellTable[12].pressure = 900;
  state.MaxReading = 900;
  GraphSettings& s = state.GraphSettings;
  s.ShowGas = s.ShowOil = s.ShowWater = s.ShowGor = "N";
  s.LineStyle = 2;
  s.PeriodStart = s.PeriodEnd = s.AxisEnd = 12;
  const DrawnChart chart = DrawChart(ChartKind::Linear, Adapter::Vga, state);
  EXPECT_EQ(chart.PixelX(12), 345);
  EXPECT_EQ(chart.CountInRow(chart.PixelY(900), 14), 13);
  EXPECT_EQ(chart.CountInRow(chart.PixelY(500), 14), 0);
  EXPECT_EQ(chart.TextAt(57, 6, 4), "3/88");
}

}  // namespace
}  // namespace wellrun::testing
