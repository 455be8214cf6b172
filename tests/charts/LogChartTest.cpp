// The logarithmic chart: the LogTable and the GOR point, the 46 grid lines
// of five decades, grid masks of both chart kinds, the decade labels, the
// wait notice, curve colours and clipping at the window's edges.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "charts/LogTable.h"
#include "support/ChartFixture.h"
#include "support/FailureCodeOf.h"

namespace wellrun::testing {
namespace {

float Ln(double value) { return static_cast<float>(std::log(value)); }

TEST(LogTable, LogarithmsOfReadings) {
  const struct {
    float reading;
    float log;
  } cases[] = {
      {0, 0},           {-0.0F, 0},          {1, 0}, {10, Ln(10)}, {0.5F, Ln(0.5)},
      {100000, LogTop}, {2.5e6F, Ln(2.5e6)},
  };
  for (const auto& c : cases) EXPECT_EQ(LogOfReading(c.reading), c.log) << c.reading;
  EXPECT_EQ(FailureCodeOf([] { LogOfReading(-1); }), FailureCode::IllegalFunctionCall);
  EXPECT_FLOAT_EQ(LogTop, 11.512925F);
}

TEST(LogTable, FillsTheRowsOnTheAxisOnly) {
  WellTable table;
  for (int row = 1; row <= MaxRows; ++row) table[row] = {"1/1988", 10, 100, 1000, 0};
  const LogTable logs(table, 3, 5.5F);  // rows 3, 4 and 5
  for (int row : {3, 4, 5}) {
    EXPECT_EQ(logs[row].pressure, Ln(10)) << row;
    EXPECT_EQ(logs[row].gas, Ln(100)) << row;
    EXPECT_EQ(logs[row].oil, Ln(1000)) << row;
    EXPECT_EQ(logs[row].water, 0) << row;
  }
  for (int row : {1, 2, 6, MaxRows}) EXPECT_EQ(logs[row].pressure, 0) << row;
  EXPECT_EQ(FailureCodeOf([&] { (void)logs[0]; }), FailureCode::SubscriptOutOfRange);
  EXPECT_EQ(FailureCodeOf([&] { (void)logs[MaxRows + 1]; }), FailureCode::SubscriptOutOfRange);

  // Beyond the table's last row, and at a negative reading, the filling fails.
  EXPECT_EQ(FailureCodeOf([&] { LogTable beyond(table, 1990, 2100); }),
            FailureCode::SubscriptOutOfRange);
  EXPECT_EQ(FailureCodeOf([&] { LogTable whole(table, 1, MaxRows); }), 0);
  table[7].water = -3;
  EXPECT_EQ(FailureCodeOf([&] { LogTable negative(table, 1, 10); }),
            FailureCode::IllegalFunctionCall);
  EXPECT_EQ(FailureCodeOf([&] { LogTable before(table, 1, 6); }), 0);
}

TEST(LogTable, GorPoint) {
  // ln(gas / oil) when both logarithms are not 0: a reading of exactly 1 has
  // the logarithm 0 and gives the GOR point 0 although its ratio exists.
  const struct {
    float gas, oil, point;
  } cases[] = {
      {5000, 100, Ln(50)},
      {15000, 300, Ln(50)},
      {50, 1, 0},
      {1, 50, 0},
      {0, 100, 0},
      {100, 0, 0},
      {0.5F, 0.01F, Ln(0.5F / 0.01F)},
  };
  for (const auto& c : cases) {
    WellTable table;
    table[4] = {"1/1988", 0, c.gas, c.oil, 0};
    const LogTable logs(table, 4, 4);
    EXPECT_EQ(LogGorPoint(table, logs, 4), c.point) << c.gas << " / " << c.oil;
  }
  EXPECT_NEAR(Ln(50), 3.912F, 0.001F);
}

// A month of rows without a date change and without curves.
ProgramState GridOnly() {
  ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 20), {"", 50, 50, 50, 50});
  GraphSettings& s = state.GraphSettings;
  s.ShowPressure = s.ShowGas = s.ShowOil = s.ShowWater = s.ShowGor = "N";
  return state;
}

TEST(LogChart, FortySixGridLinesFromOneToOneHundredThousand) {
  struct Case {
    Adapter adapter;
    int rowOf1, rowOf10, rowOf100000;  // hard-coded anchors of the mapping
    int gridColour;
  };
  const Case cases[] = {
      {Adapter::Cga, 188, 152, 10, 1},
      {Adapter::Ega, 315, 254, 12, 7},
      {Adapter::Vga, 440, 355, 15, 7},
  };
  std::vector<float> values;
  for (float decade = 1; decade <= 10000; decade *= 10) {
    for (int m = 1; m <= 9; ++m) values.push_back(decade * static_cast<float>(m));
  }
  values.push_back(100000);
  ASSERT_EQ(values.size(), 46U);

  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.adapter));
    const DrawnChart chart = DrawChart(ChartKind::Logarithmic, c.adapter, GridOnly());
    EXPECT_EQ(chart.PixelY(Ln(1)), c.rowOf1);
    EXPECT_EQ(chart.PixelY(Ln(10)), c.rowOf10);
    EXPECT_EQ(chart.PixelY(Ln(100000)), c.rowOf100000);
    EXPECT_EQ(c.rowOf1, chart.Viewport().bottom);
    EXPECT_EQ(c.rowOf100000, chart.Viewport().top);

    std::set<int> expected;
    for (const float v : values) expected.insert(chart.PixelY(Ln(v)));
    EXPECT_EQ(expected.size(), 46U);
    std::set<int> drawn;
    for (int y = chart.Viewport().top; y <= chart.Viewport().bottom; ++y) {
      if (chart.CountInRow(y, c.gridColour) == chart.Viewport().Width()) drawn.insert(y);
    }
    EXPECT_EQ(drawn, expected);
    // Each decade takes a fifth of the height: 10, 100, 1000, 10000.
    const double height = chart.Viewport().bottom - chart.Viewport().top;
    for (int d = 1; d <= 4; ++d) {
      const double fraction =
          (chart.Viewport().bottom - chart.PixelY(Ln(std::pow(10.0, d)))) / height;
      EXPECT_NEAR(fraction, d / 5.0, 0.5 / height) << d;
    }
  }
}

TEST(LogChart, DecadeLabels) {
  struct Case {
    Adapter adapter;
    std::array<std::pair<int, const char*>, 5> labels;
    int colour;
    int dateAxisRow;  // the rows above it hold the labels and nothing else
  };
  const Case cases[] = {
      {Adapter::Cga,
       {{{2, "100000"}, {6, " 10000"}, {11, "  1000"}, {15, "   100"}, {20, "    10"}}},
       3,
       25},
      {Adapter::Ega,
       {{{2, "100,000"}, {10, " 10,000"}, {17, "  1,000"}, {25, "    100"}, {32, "     10"}}},
       15,
       41},
      {Adapter::Vga,
       {{{3, "100,000"}, {13, " 10,000"}, {24, "  1,000"}, {34, "    100"}, {45, "     10"}}},
       15,
       57},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.adapter));
    const DrawnChart chart = DrawChart(ChartKind::Logarithmic, c.adapter, GridOnly());
    int labelled = 0;
    for (int row = 2; row < c.dateAxisRow; ++row) {
      if (RowTrimmed(chart.text, row).empty()) continue;
      ++labelled;
      const auto it = std::find_if(c.labels.begin(), c.labels.end(),
                                   [row](const auto& label) { return label.first == row; });
      ASSERT_NE(it, c.labels.end()) << row;
      EXPECT_EQ(RowTrimmed(chart.text, row), it->second);
      EXPECT_EQ(chart.text.At(row, 1).fg, c.colour);
    }
    EXPECT_EQ(labelled, 5);
  }
}

TEST(LogChart, WaitNoticeIsErasedBeforeTheChartWaits) {
  struct Case {
    Adapter adapter;
    int row;
  };
  for (const Case c : {Case{Adapter::Ega, 41}, Case{Adapter::Vga, 57}}) {
    SCOPED_TRACE(Name(c.adapter));
    const DrawnChart chart = DrawChart(ChartKind::Logarithmic, c.adapter, GridOnly());
    EXPECT_EQ(chart.TextAt(c.row, 35, 28), std::string(28, ' '));
    EXPECT_EQ(chart.text.At(c.row, 35).fg, 14);  // the blanks were printed in the notice colour
  }
}

TEST(ChartGrid, LineStyleMasksBothChartKinds) {
  // LineStyle 0 dots every other pixel from the left edge (&HAAAA), 1 draws
  // solid lines, any other value no grid line at all, and the curves stay
  // solid whatever the style.
  for (const ChartKind kind : AllKinds) {
    for (const float style : {0.0F, 1.0F, 2.0F, -1.0F}) {
      SCOPED_TRACE(std::string(Name(kind)) + " LineStyle " + std::to_string(style));
      ProgramState state = GridOnly();
      state.MaxReading = 95;  // linear: GridStep 10
      state.GraphSettings.LineStyle = style;
      state.GraphSettings.ShowPressure = "Y";  // 50 on every row
      const DrawnChart chart = DrawChart(kind, Adapter::Ega, state);
      const int y = chart.PixelY(kind == ChartKind::Linear ? 10.0F : Ln(10));
      const PixelRect& v = chart.Viewport();
      for (int x = v.left; x <= v.right; ++x) {
        const bool set = style == 1 || (style == 0 && (x - v.left) % 2 == 0);
        ASSERT_EQ(chart.Pixel(x, y), set ? 7 : 1) << x;
      }
      const int curve = chart.PixelY(kind == ChartKind::Linear ? 50.0F : Ln(50));
      EXPECT_EQ(chart.CountInRow(curve, 14), v.Width());
    }
  }
}

TEST(LogChart, CurveColoursAndTheGorPointOfA50To1Row) {
  // Pressure 20, gas 5000, oil 100, water 500: GOR 50, drawn at ln 50 over
  // the grid line of 50, about 34 % of the height above the bottom.
  const WellRecord readings{"", 20, 5000, 100, 500};
  const float heights[] = {Ln(20), Ln(5000), Ln(100), Ln(500), Ln(50)};
  struct Case {
    Adapter adapter;
    std::array<int, 5> colours;  // pressure, gas, oil, water, GOR
  };
  const Case cases[] = {
      {Adapter::Cga, {3, 2, 3, 2, 1}},
      {Adapter::Ega, {14, 11, 10, 15, 12}},
      {Adapter::Vga, {14, 11, 10, 15, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.adapter));
    const DrawnChart chart = DrawChart(ChartKind::Logarithmic, c.adapter,
                                       LoadedWell(DailyDates(1988, 3, 1, 20), readings));
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(chart.CountInRow(chart.PixelY(heights[k]), c.colours[static_cast<std::size_t>(k)]),
                chart.Viewport().Width())
          << k;
    }
    const PixelRect& v = chart.Viewport();
    const double fraction =
        static_cast<double>(v.bottom - chart.PixelY(Ln(50))) / (v.bottom - v.top);
    EXPECT_NEAR(fraction, 0.34, 0.01);
  }
}

TEST(LogChart, ReadingsOutsideTheFiveDecadesAreClippedAtTheEdges) {
  // Row 1 has gas 100; the segment to row 2 runs to its reading and, when
  // that lies outside the window, ends at the viewport's edge.
  enum Edge { Bottom, Top };
  const struct {
    float reading;
    Edge edge;
    bool endsOnTheEdge;  // row 2 lies exactly on the edge
  } cases[] = {
      {0, Bottom, true},                           // 0 is drawn like 1
      {1, Bottom, true},   {0.5F, Bottom, false},  // negative logarithm
      {100000, Top, true}, {1e6F, Top, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reading);
    ProgramState state = GridOnly();
    state.GraphSettings.ShowGas = "Y";
    state.GraphSettings.LineStyle = 2;
    state.GraphSettings.PeriodEnd = state.GraphSettings.AxisEnd = 2;
    state.WellTable[1].gas = 100;
    state.WellTable[2].gas = c.reading;
    const DrawnChart chart = DrawChart(ChartKind::Logarithmic, Adapter::Ega, state);
    const PixelRect& v = chart.Viewport();
    const int edge = c.edge == Bottom ? v.bottom : v.top;
    const int outside = c.edge == Bottom ? v.bottom + 1 : v.top - 1;
    EXPECT_GT(chart.CountInRow(edge, 11), 0);
    EXPECT_EQ(chart.Pixel(v.right, edge) == 11, c.endsOnTheEdge);
    for (int x = v.left - 1; x <= v.right + 1; ++x) ASSERT_EQ(chart.Pixel(x, outside), 7) << x;
  }

  // A history of zero readings draws all five curves along the bottom edge.
  const DrawnChart zeros =
      DrawChart(ChartKind::Logarithmic, Adapter::Vga, LoadedWell(DailyDates(1988, 3, 1, 20)));
  EXPECT_EQ(zeros.CountInRow(zeros.Viewport().bottom, 12), zeros.Viewport().Width());
}

}  // namespace
}  // namespace wellrun::testing
