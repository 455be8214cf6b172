// The linear chart: the step ladder, grid lines and y labels on each adapter,
// the grid limits, the curves with their colours, clipping and forecast room,
// and a well whose readings are all 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "charts/ScaleLadder.h"
#include "formats/NumberText.h"
#include "support/ChartFixture.h"

namespace wellrun::testing {
namespace {

TEST(ScaleLadder, GridStepAtTheBoundsOfEachRange) {
  const struct {
    float maxReading, gridStep;
  } cases[] = {
      {0, 1},  // all readings 0: charted with the lowest step instead of failing
      {0.5F, 1},      {1, 1},        {10, 1},         {10.05F, 2.5F},     {25, 2.5F},
      {25.01F, 5},    {95, 10},      {100, 10},       {100.01F, 25},      {500, 50},
      {1000, 100},    {2500, 250},   {2500.5F, 500},  {5000, 500},        {10000, 1000},
      {25000, 2500},  {50000, 5000}, {100000, 10000}, {100000.5F, 25000}, {150000, 25000},
      {1e30F, 25000},
  };
  for (const auto& c : cases) EXPECT_EQ(GridStep(c.maxReading), c.gridStep) << c.maxReading;
}

// A month of rows without a date change and without curves: grid and labels only.
ProgramState GridOnly(float maxReading) {
  ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 20));
  state.MaxReading = maxReading;
  GraphSettings& s = state.GraphSettings;
  s.ShowPressure = s.ShowGas = s.ShowOil = s.ShowWater = s.ShowGor = "N";
  return state;
}

// The pixel rows of the viewport that are grid colour from the tenth text
// column to the right edge (a long y label, such as " 100000 ", covers the
// left end of its grid line).
std::vector<int> FullGridRows(const DrawnChart& chart, int gridColour) {
  std::vector<int> rows;
  const int from = 9 * 8;
  for (int y = chart.Viewport().top; y <= chart.Viewport().bottom; ++y) {
    bool full = true;
    for (int x = from; x <= chart.Viewport().right && full; ++x)
      full = chart.Pixel(x, y) == gridColour;
    if (full) rows.push_back(y);
  }
  return rows;
}

std::vector<int> ExpectedGridRows(const DrawnChart& chart, float step, float upTo) {
  std::vector<int> rows;
  for (float y = upTo; y >= 0; y -= step) rows.push_back(chart.PixelY(y));
  return rows;
}

std::string LabelText(Adapter adapter, float value) {
  return adapter == Adapter::Cga ? StrForm(value) : PrintForm(value);
}

TEST(LinearChart, GridAndLabelsForMaxReading95) {
  // GridStep 10, window top 105: lines at 0, 10, ..., 100; labels 10 to 100.
  struct Case {
    Adapter adapter;
    std::vector<int> labelRows;
    int pixelRowOf100;  // anchors of the mapping
    int pixelRowOf0;
    int gridColour;
  };
  const Case cases[] = {
      {Adapter::Ega, {36, 33, 29, 26, 22, 18, 15, 11, 7, 4}, 29, 314, 7},
      {Adapter::Vga, {50, 45, 40, 35, 30, 25, 20, 15, 10, 5}, 35, 440, 7},
      {Adapter::Cga, {22, 20, 18, 16, 14, 11, 9, 7, 5, 3}, 18, 188, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.adapter));
    const DrawnChart chart = DrawChart(ChartKind::Linear, c.adapter, GridOnly(95));
    EXPECT_EQ(FullGridRows(chart, c.gridColour), ExpectedGridRows(chart, 10, 100));
    EXPECT_EQ(chart.PixelY(100), c.pixelRowOf100);
    EXPECT_EQ(chart.PixelY(0), c.pixelRowOf0);

    const int labelColour = c.adapter == Adapter::Cga ? 3 : 15;
    for (std::size_t k = 0; k < c.labelRows.size(); ++k) {
      const std::string text = LabelText(c.adapter, 10.0F * static_cast<float>(k + 1));
      const int row = c.labelRows[k];
      EXPECT_EQ(RowTrimmed(chart.text, row), text.substr(0, text.find_last_not_of(' ') + 1)) << row;
      EXPECT_EQ(chart.text.At(row, 2).fg, labelColour) << row;
    }
    // No label for 0 and none above 100: every other row left of the viewport is empty.
    for (int row = 2; row < chart.text.Rows() - 5; ++row) {
      if (std::find(c.labelRows.begin(), c.labelRows.end(), row) != c.labelRows.end()) continue;
      EXPECT_EQ(chart.TextAt(row, 1, 5), "     ") << row;
    }
  }
  // The label forms: the number-to-text form on CGA, the print form elsewhere.
  EXPECT_EQ(StrForm(100.0F), " 100");
  EXPECT_EQ(PrintForm(100.0F), " 100 ");
}

TEST(LinearChart, GridLimitsAbove100000) {
  // MaxReading 150000: GridStep 25000, top 150010. EGA and CGA stop the grid at
  // 100000; VGA runs on through 150000. Labels 25000 to 125000 on every adapter.
  struct Case {
    Adapter adapter;
    float lastGridValue;
    std::vector<int> labelRows;
    int gridColour;
  };
  const Case cases[] = {
      {Adapter::Ega, 100000, {34, 27, 21, 15, 8}, 7},
      {Adapter::Cga, 100000, {20, 17, 13, 9, 6}, 1},
      {Adapter::Vga, 150000, {46, 37, 29, 20, 11}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.adapter));
    const DrawnChart chart = DrawChart(ChartKind::Linear, c.adapter, GridOnly(150000));
    EXPECT_EQ(FullGridRows(chart, c.gridColour), ExpectedGridRows(chart, 25000, c.lastGridValue));
    for (std::size_t k = 0; k < c.labelRows.size(); ++k) {
      const float value = 25000.0F * static_cast<float>(k + 1);
      const std::string text = LabelText(c.adapter, value);
      EXPECT_EQ(chart.TextAt(c.labelRows[k], 1, static_cast<int>(text.size())), text);
    }
    // 150000 gets no label.
    for (int row = 1; row <= chart.text.Rows(); ++row) {
      EXPECT_EQ(chart.text.RowText(row).find("150000"), std::string::npos) << row;
    }
  }
}

TEST(LinearChart, AWellOfZeroReadingsIsChartedWithGridStep1) {
  // MaxReading 0 has no rung on the ladder; the chart uses the lowest step,
  // 1, on a window of 0 to 10, and draws every curve on the bottom edge.
  ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 20), {"", 0, 0, 0, 0});
  ASSERT_EQ(state.MaxReading, 0);
  state.GraphSettings.LineStyle = 2;  // the curves alone on the bottom edge
  const DrawnChart chart = DrawChart(ChartKind::Linear, Adapter::Ega, state);
  EXPECT_EQ(chart.modeAfter, ScreenMode::Text);
  EXPECT_EQ(chart.frame.Window()->y2, 10);
  EXPECT_EQ(chart.TextAt(36, 1, 3), " 1 ");
  EXPECT_EQ(chart.TextAt(6, 1, 3), " 9 ");
  // GOR is drawn last, over the four readings.
  EXPECT_EQ(chart.CountInRow(chart.Viewport().bottom, 12), chart.Viewport().Width());

  ProgramState grid = GridOnly(0);
  const DrawnChart gridChart = DrawChart(ChartKind::Linear, Adapter::Ega, grid);
  EXPECT_EQ(FullGridRows(gridChart, 7), ExpectedGridRows(gridChart, 1, 10));
}

TEST(LinearChart, CurveColoursPerAdapter) {
  // Pressure 20, gas 5000, oil 100, water 500, so GOR 50; every curve a
  // horizontal line at its own height.
  const WellRecord readings{"", 20, 5000, 100, 500};
  const float heights[] = {20, 5000, 100, 500, 50};
  struct Case {
    Adapter adapter;
    std::array<int, 5> colours;  // pressure, gas, oil, water, GOR
  };
  const Case cases[] = {
      {Adapter::Cga, {3, 2, 2, 3, 1}},
      {Adapter::Ega, {14, 11, 10, 15, 12}},
      {Adapter::Vga, {14, 11, 10, 15, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.adapter));
    ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 20), readings);
    state.GraphSettings.LineStyle = 2;
    const DrawnChart chart = DrawChart(ChartKind::Linear, c.adapter, state);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(chart.CountInRow(chart.PixelY(heights[k]), c.colours[static_cast<std::size_t>(k)]),
                chart.Viewport().Width())
          << k;
    }
  }
}

TEST(LinearChart, CurvesRunFromPeriodStartToPeriodEnd) {
  struct Case {
    const char* what;
    float periodStart, periodEnd, axisEnd;
  };
  const Case cases[] = {
      {"whole well", 1, 20, 20},
      {"time window", 5, 12, 12},
      {"forecast room to the right", 1, 10, 20},
      {"window of one row with forecast room: no curve", 5, 5, 20},
      {"start after finish: no curve", 12, 5, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 30), {"", 50, 0, 0, 0});
    GraphSettings& s = state.GraphSettings;
    s.ShowGas = s.ShowOil = s.ShowWater = s.ShowGor = "N";
    s.LineStyle = 2;
    s.PeriodStart = c.periodStart;
    s.PeriodEnd = c.periodEnd;
    s.AxisEnd = c.axisEnd;
    const DrawnChart chart = DrawChart(ChartKind::Linear, Adapter::Vga, state);
    const int y = chart.PixelY(50);
    const int expected = c.periodStart < c.periodEnd
                             ? chart.PixelX(c.periodEnd) - chart.PixelX(c.periodStart) + 1
                             : 0;
    EXPECT_EQ(chart.CountInRow(y, 14), expected);
    if (expected > 0) {
      EXPECT_EQ(chart.Pixel(chart.PixelX(c.periodStart), y), 14);
      EXPECT_EQ(chart.Pixel(chart.PixelX(c.periodEnd), y), 14);
    }
  }
}

TEST(LinearChart, CurvesLeavingTheWindowAreClippedAtItsEdges) {
  // Row 1 has no oil (GOR 0) and pressure 50; row 2 has GOR 200, above the
  // window top 110, and pressure -50, below 0.
  ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 2));
  state.WellTable[1] = {"3/01/1988", 50, 100, 0, 0};
  state.WellTable[2] = {"3/02/1988", -50, 100, 0.5F, 0};
  state.MaxReading = 100;
  GraphSettings& s = state.GraphSettings;
  s.ShowGas = s.ShowOil = s.ShowWater = "N";
  s.LineStyle = 2;
  const DrawnChart chart = DrawChart(ChartKind::Linear, Adapter::Ega, state);
  const PixelRect& v = chart.Viewport();
  EXPECT_GT(chart.CountInRow(v.top, 12), 0);     // GOR reaches the top edge
  EXPECT_GT(chart.CountInRow(v.bottom, 14), 0);  // pressure reaches the bottom edge
  for (int x = v.left - 1; x <= v.right + 1; ++x) {
    ASSERT_EQ(chart.Pixel(x, v.top - 1), 7) << x;  // the border stays
    ASSERT_EQ(chart.Pixel(x, v.bottom + 1), 7) << x;
  }
}

}  // namespace
}  // namespace wellrun::testing
