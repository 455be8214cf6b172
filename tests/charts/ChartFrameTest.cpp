// The frame around every chart: mode, viewport and border, title line,
// legend, date axis with month and year lines and labels, the order in which
// grid and date axis cover each other, and the return to the text screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/LineStepper.h"
#include "support/ChartFixture.h"

namespace wellrun::testing {
namespace {

// A month of daily rows with no month or year change, nothing but the frame:
// no curves and (LineStyle 2) no grid.
ProgramState EmptyFrame() {
  ProgramState state = LoadedWell(DailyDates(1988, 3, 1, 20), {"", 50, 50, 50, 50});
  GraphSettings& settings = state.GraphSettings;
  settings.ShowPressure = settings.ShowGas = settings.ShowOil = settings.ShowWater =
      settings.ShowGor = "N";
  settings.LineStyle = 2;
  return state;
}

TEST(ChartFrame, ModeViewportBorderAndFillPerAdapter) {
  struct Case {
    Adapter adapter;
    ChartKind kind;
    int width, height, textCols, textRows;
    PixelRect viewport;
    int border;
  };
  const Case cases[] = {
      {Adapter::Cga, ChartKind::Linear, 320, 200, 40, 25, {50, 10, 310, 188}, 1},
      {Adapter::Cga, ChartKind::Logarithmic, 320, 200, 40, 25, {50, 10, 310, 188}, 1},
      {Adapter::Ega, ChartKind::Linear, 640, 350, 80, 43, {60, 15, 630, 314}, 7},
      {Adapter::Ega, ChartKind::Logarithmic, 640, 350, 80, 43, {60, 12, 630, 315}, 7},
      {Adapter::Vga, ChartKind::Linear, 640, 480, 80, 60, {60, 15, 630, 440}, 7},
      {Adapter::Vga, ChartKind::Logarithmic, 640, 480, 80, 60, {60, 15, 630, 440}, 7},
  };
  for (const Case& c : cases) {
    for (const float background : {0.0F, 1.0F}) {
      SCOPED_TRACE(std::string(Name(c.adapter)) + " " + Name(c.kind) + " background " +
                   std::to_string(background));
      ProgramState state = EmptyFrame();
      state.GraphSettings.BackgroundColour = background;
      const DrawnChart chart = DrawChart(c.kind, c.adapter, state);
      EXPECT_EQ(chart.frame.Width(), c.width);
      EXPECT_EQ(chart.frame.Height(), c.height);
      EXPECT_EQ(chart.text.Cols(), c.textCols);
      EXPECT_EQ(chart.text.Rows(), c.textRows);
      EXPECT_EQ(chart.Viewport(), c.viewport);
      const PixelRect& v = c.viewport;
      for (const auto& [x, y] : {std::pair{v.left - 1, v.top - 1},
                                 {v.right + 1, v.top - 1},
                                 {v.left - 1, v.bottom + 1},
                                 {v.right + 1, v.bottom + 1},
                                 {(v.left + v.right) / 2, v.bottom + 1},
                                 {v.left - 1, 100}}) {
        EXPECT_EQ(chart.Pixel(x, y), c.border) << x << "," << y;
      }
      // CGA charts are not filled; EGA and VGA take the background colour.
      const int fill = c.adapter == Adapter::Cga ? 0 : static_cast<int>(background);
      for (int y = v.top; y <= v.bottom; y += 7) {
        EXPECT_EQ(chart.CountInRow(y, fill), v.Width()) << y;
      }
      EXPECT_EQ(chart.Pixel(v.left - 2, 100), 0);
      // The key brings back the 80 x 25 text screen.
      EXPECT_EQ(chart.modeAfter, ScreenMode::Text);
      EXPECT_EQ(chart.rowsAfter, 25);
    }
  }
}

TEST(ChartFrame, WorldWindowSpansTheRowsOnTheAxis) {
  // Row i is drawn at x = i: PeriodStart on the left edge, AxisEnd on the
  // right one; a hard-coded anchor guards the mapping itself.
  ProgramState state = EmptyFrame();
  state.GraphSettings.PeriodStart = 3;
  state.GraphSettings.AxisEnd = 13;
  const DrawnChart chart = DrawChart(ChartKind::Linear, Adapter::Ega, state);
  EXPECT_EQ(*chart.frame.Window(), (WorldWindow{3, 0, 13, 60}));
  EXPECT_EQ(chart.PixelX(3), 60);
  EXPECT_EQ(chart.PixelX(13), 630);
  EXPECT_EQ(chart.PixelX(8), 345);
  EXPECT_EQ(chart.PixelY(0), 314);
  EXPECT_EQ(chart.PixelY(60), 15);
}

TEST(ChartFrame, TitleLine) {
  struct Case {
    Adapter adapter;
    ChartKind kind;
    int nameLength;
    int nameColumn;  // 0: no company name on this adapter
    int fileRow, fileColumn;
  };
  const Case cases[] = {
      // Logarithmic charts centre the name on column 40 - LEN / 2, halves to even.
      {Adapter::Ega, ChartKind::Logarithmic, 28, 26, 1, 62},
      {Adapter::Ega, ChartKind::Logarithmic, 27, 26, 1, 62},
      {Adapter::Vga, ChartKind::Logarithmic, 25, 28, 1, 62},
      {Adapter::Vga, ChartKind::Logarithmic, 1, 40, 1, 62},
      {Adapter::Ega, ChartKind::Logarithmic, 81, 1, 2, 62},  // column below 1 counts as 1
      // Linear charts print it from column 1; a name past column 61 pushes
      // the file name to the next row.
      {Adapter::Ega, ChartKind::Linear, 28, 1, 1, 62},
      {Adapter::Vga, ChartKind::Linear, 61, 1, 1, 62},
      {Adapter::Vga, ChartKind::Linear, 62, 1, 2, 62},
      // CGA shows no company name; column 62 is column 22 of 40.
      {Adapter::Cga, ChartKind::Linear, 28, 0, 1, 22},
      {Adapter::Cga, ChartKind::Logarithmic, 28, 0, 1, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.adapter)) + " " + Name(c.kind) + " name of " +
                 std::to_string(c.nameLength));
    ProgramState state = EmptyFrame();
    state.Configuration.CompanyName = std::string(static_cast<std::size_t>(c.nameLength), 'N');
    const DrawnChart chart = DrawChart(c.kind, c.adapter, state);
    const int titleColour = c.adapter == Adapter::Cga ? 3 : 15;  // CGA: the mode's default
    if (c.nameColumn > 0) {
      EXPECT_EQ(chart.TextAt(1, c.nameColumn, std::min(c.nameLength, 80)),
                std::string(static_cast<std::size_t>(std::min(c.nameLength, 80)), 'N'));
      if (c.nameColumn > 1) {
        EXPECT_EQ(chart.TextAt(1, c.nameColumn - 1, 1), " ");
      }
      EXPECT_EQ(chart.text.At(1, c.nameColumn).fg, titleColour);
    } else {
      EXPECT_EQ(chart.TextAt(1, 1, 21), std::string(21, ' '));
    }
    EXPECT_EQ(chart.TextAt(c.fileRow, c.fileColumn, 15), "FILE: WELL1.TXT");
    EXPECT_EQ(chart.text.At(c.fileRow, c.fileColumn).fg, titleColour);
    // The text is drawn into the frame as well: "F" has pixels in its cell.
    int lit = 0;
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        lit += chart.Pixel((c.fileColumn - 1) * 8 + x, (c.fileRow - 1) * 8 + y) == titleColour;
      }
    }
    EXPECT_GT(lit, 8);
  }
}

TEST(ChartFrame, LegendShowsTheDateAndTheKeysOfShownCurves) {
  const std::string key = "\xC4\xC4";
  struct Case {
    const char* flags;  // pressure, gas, oil, water, GOR
    std::string items;  // from column 20
  };
  const Case cases[] = {
      {"YYYYY", "Pressure " + key + "     Gas " + key + "     Oil " + key + "     Water " + key +
                    "     GOR " + key},
      {"YNYNY", "Pressure " + key + "     Oil " + key + "     GOR " + key},
      {"NNNNY", "GOR " + key},
      {"NNNNN", ""},
  };
  for (const Adapter adapter : {Adapter::Ega, Adapter::Vga}) {
    const int row = adapter == Adapter::Ega ? 43 : 60;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(Name(adapter)) + " " + c.flags);
      ProgramState state = EmptyFrame();
      GraphSettings& s = state.GraphSettings;
      std::string* flags[] = {&s.ShowPressure, &s.ShowGas, &s.ShowOil, &s.ShowWater, &s.ShowGor};
      for (int i = 0; i < 5; ++i) *flags[i] = std::string(1, c.flags[i]);
      const DrawnChart chart = DrawChart(ChartKind::Linear, adapter, state);
      std::string expected = "12-12-2026";
      if (!c.items.empty()) expected += std::string(9, ' ') + c.items;
      EXPECT_EQ(RowTrimmed(chart.text, row), expected);
      EXPECT_EQ(chart.text.At(row, 1).fg, 15);
      if (c.flags[0] == 'Y') {
        EXPECT_EQ(chart.text.At(row, 20).fg, 14);  // "Pressure "
        EXPECT_EQ(chart.text.At(row, 29).fg, 14);  // its key
        EXPECT_EQ(chart.text.At(row, 36).fg, c.flags[1] == 'Y' ? 11 : 10);
      }
    }
  }
  // CGA charts have no legend: the date is nowhere on the screen.
  const DrawnChart cga = DrawChart(ChartKind::Linear, Adapter::Cga, EmptyFrame());
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(cga.text.RowText(row).find("12-12-2026"), std::string::npos) << row;
  }
}

// The pixel a vertical line from the bottom edge sets at row y, and whether
// its mask sets it.
bool VerticalMaskSets(const DrawnChart& chart, std::uint16_t mask, int y) {
  return MaskBit(mask, (chart.Viewport().bottom - y) % 16);
}

TEST(ChartFrame, DateAxisLinesAndLabels) {
  // Rows 1-3 are 11/28 to 11/30/1988, row 4 is 12/01 (a month change),
  // row 35 is 1/01/1989 (month and year change), row 40 the last.
  const std::vector<std::string> dates = DailyDates(1988, 11, 28, 40);
  ASSERT_EQ(dates[3], "12/01/1988");
  ASSERT_EQ(dates[34], "1/01/1989");
  struct Label {
    int col;
    const char* text;
  };
  // The lines as drawn: colour and mask (bit 15 first) of the month line and
  // of the year line. CGA has four colours, so its white (15) and grey (7)
  // are drawn in colour 3.
  struct Lines {
    int monthColour;
    std::uint16_t monthMask;
    int yearColour;
    std::uint16_t yearMask;
  };
  const Lines cga{3, 0x8888, 3, 0xCCCC};
  const Lines cgaLog{1, 0x8888, 3, 0xCCCC};
  const Lines ega{7, 0x8888, 15, 0xCCCC};
  const Lines vga{7, 0x8080, 15, 0x8888};
  struct Case {
    Adapter adapter;
    ChartKind kind;
    const char* monthlyDates;
    const char* monthlyLines;
    std::vector<Label> labels;  // on the date-axis row; anything else there is blank
    int axisRow;
    Lines lines;
  };
  // Row 4 lies at col 3/39 x S, row 35 at 34/39 x S (S = 71: 5 and 62; S = 33: 3 and 29).
  const std::vector<Case> cases = {
      // A January: the month label "1" at col + 8 is overwritten by "1/89" one column left.
      {Adapter::Ega,
       ChartKind::Linear,
       "Y",
       "Y",
       {{7, "11/88"}, {13, "12"}, {69, "1/89"}},
       41,
       ega},
      {Adapter::Vga,
       ChartKind::Linear,
       "Y",
       "Y",
       {{6, "11/88"}, {13, "12"}, {69, "1/89"}},
       57,
       vga},
      {Adapter::Vga,
       ChartKind::Logarithmic,
       "Y",
       "Y",
       {{5, "11/88"}, {13, "12"}, {69, "1/89"}},
       57,
       vga},
      // On CGA the month/yy label starts two columns left of the month label.
      {Adapter::Cga,
       ChartKind::Linear,
       "Y",
       "Y",
       {{5, "11/88"}, {10, "12"}, {34, "1/89"}},
       25,
       cga},
      {Adapter::Cga,
       ChartKind::Logarithmic,
       "Y",
       "Y",
       {{5, "11/88"}, {10, "12"}, {34, "1/89"}},
       25,
       cgaLog},
      // No month labels: the year alone where the month label would stand
      // (one column further left on CGA).
      {Adapter::Ega, ChartKind::Logarithmic, "N", "Y", {{7, "11/88"}, {70, "89"}}, 41, ega},
      {Adapter::Cga, ChartKind::Logarithmic, "N", "N", {{5, "11/88"}, {35, "89"}}, 25, cgaLog},
      {Adapter::Vga, ChartKind::Linear, "N", "N", {{6, "11/88"}, {70, "89"}}, 57, vga},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.adapter)) + " " + Name(c.kind) + " dates " + c.monthlyDates +
                 " lines " + c.monthlyLines);
    ProgramState state = EmptyFrame();
    for (int i = 0; i < 40; ++i) state.WellTable[i + 1].date = dates[static_cast<std::size_t>(i)];
    state.GraphSettings.PeriodEnd = state.GraphSettings.AxisEnd = 40;
    state.GraphSettings.MonthlyDates = c.monthlyDates;
    state.GraphSettings.MonthlyLines = c.monthlyLines;
    const DrawnChart chart = DrawChart(c.kind, c.adapter, state);

    std::string expected(static_cast<std::size_t>(chart.text.Cols()), ' ');
    for (const Label& label : c.labels) {
      expected.replace(static_cast<std::size_t>(label.col - 1), std::string(label.text).size(),
                       label.text);
    }
    EXPECT_EQ(chart.text.RowText(c.axisRow), expected);

    // Month line at row 4 when MonthlyLines is "Y"; year line at row 35 always.
    const int monthColour = c.lines.monthColour;
    const int yearColour = c.lines.yearColour;
    const int fill = chart.Pixel(chart.Viewport().left + 1, chart.Viewport().top + 1);
    const int month = chart.PixelX(4);
    const int year = chart.PixelX(35);
    for (int y = chart.Viewport().top; y <= chart.Viewport().bottom; ++y) {
      const bool monthPixel =
          std::string(c.monthlyLines) == "Y" && VerticalMaskSets(chart, c.lines.monthMask, y);
      EXPECT_EQ(chart.Pixel(month, y), monthPixel ? monthColour : fill) << y;
      // The year line is drawn over the month line of the same row.
      const int expectedYear = VerticalMaskSets(chart, c.lines.yearMask, y) ? yearColour
                               : monthPixel                                 ? monthColour
                                                                            : fill;
      ASSERT_EQ(chart.Pixel(year, y), expectedYear) << y;
    }
    // Nothing else crosses the viewport.
    EXPECT_EQ(chart.CountInColumn(chart.PixelX(20), fill), chart.Viewport().Height());
  }
}

TEST(ChartFrame, AMonthYearLabelThatDoesNotFitStartsANewRow) {
  // The year changes on the last row (col = S): "1/89" at col + 7 does not
  // fit in the 80 columns and starts column 1 of the row below the axis. On
  // CGA the axis row is the last one: the chart does not scroll, the label
  // lands at column 1 of that same row.
  const std::vector<std::string> dates = DailyDates(1988, 12, 3, 30);
  ASSERT_EQ(dates.back(), "1/01/1989");
  struct Case {
    Adapter adapter;
    int row;
    std::string expectedRow;
  };
  const Case cases[] = {
      {Adapter::Ega, 42, "1/89"},
      {Adapter::Vga, 58, "1/89"},
      {Adapter::Cga, 25,
       "1/89"
       "12/88"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.adapter));
    ProgramState state = EmptyFrame();
    for (int i = 0; i < 30; ++i) state.WellTable[i + 1].date = dates[static_cast<std::size_t>(i)];
    state.GraphSettings.PeriodEnd = state.GraphSettings.AxisEnd = 30;
    const DrawnChart chart = DrawChart(ChartKind::Linear, c.adapter, state);
    EXPECT_EQ(RowTrimmed(chart.text, c.row), c.expectedRow);
  }
}

TEST(ChartFrame, MonthlyDataOneLinePerRowAndOneCharacterMonths) {
  // Every row of monthly data starts a month; months 1 to 9 are one
  // character, 10 to 12 two, and the first label tells which.
  ProgramState state = EmptyFrame();
  const std::vector<std::string> dates = MonthlyDates(1990, 10, 12);  // 10/1990 .. 9/1991
  for (int i = 0; i < 12; ++i) state.WellTable[i + 1].date = dates[static_cast<std::size_t>(i)];
  state.GraphSettings.PeriodEnd = state.GraphSettings.AxisEnd = 12;
  const DrawnChart chart = DrawChart(ChartKind::Linear, Adapter::Ega, state);
  EXPECT_EQ(chart.TextAt(41, 7, 5), "10/90");
  const int bottom = chart.Viewport().bottom;
  for (int row = 2; row <= 12; ++row) {
    // Month line colour 7 (mask &H8888 sets the bottom pixel), year line 15 in January.
    EXPECT_EQ(chart.Pixel(chart.PixelX(static_cast<float>(row)), bottom), row == 4 ? 15 : 7) << row;
  }
}

TEST(ChartFrame, GridAndDateAxisCoverEachOtherInTheAdaptersOrder) {
  // On VGA logarithmic charts the grid is drawn after the date axis and
  // covers it; everywhere else the month and year lines cover the grid.
  const std::vector<std::string> dates = DailyDates(1987, 12, 20, 30);  // row 13: 1/01/1988
  ASSERT_EQ(dates[12], "1/01/1988");
  struct Case {
    Adapter adapter;
    ChartKind kind;
    int gridColour, yearColour;
    std::uint16_t yearMask;
    bool gridOnTop;
  };
  const Case cases[] = {
      {Adapter::Cga, ChartKind::Linear, 1, 3, 0xCCCC, false},
      {Adapter::Cga, ChartKind::Logarithmic, 1, 3, 0xCCCC, false},
      {Adapter::Ega, ChartKind::Linear, 7, 15, 0xCCCC, false},
      {Adapter::Ega, ChartKind::Logarithmic, 7, 15, 0xCCCC, false},
      {Adapter::Vga, ChartKind::Linear, 7, 15, 0x8888, false},
      {Adapter::Vga, ChartKind::Logarithmic, 7, 15, 0x8888, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(Name(c.adapter)) + " " + Name(c.kind));
    ProgramState state = LoadedWell(dates, {"", 95, 0, 0, 0});
    GraphSettings& s = state.GraphSettings;
    s.ShowPressure = s.ShowGas = s.ShowOil = s.ShowWater = s.ShowGor = "N";
    const DrawnChart chart = DrawChart(c.kind, c.adapter, state);
    const int x = chart.PixelX(13);
    int crossings = 0;
    for (int y = chart.Viewport().top; y <= chart.Viewport().bottom; ++y) {
      // A grid row: full width in the grid colour left of the year line.
      if (chart.Pixel(x - 3, y) != c.gridColour || chart.Pixel(x + 3, y) != c.gridColour) continue;
      if (!VerticalMaskSets(chart, c.yearMask, y)) continue;
      ++crossings;
      EXPECT_EQ(chart.Pixel(x, y), c.gridOnTop ? c.gridColour : c.yearColour) << y;
    }
    EXPECT_GE(crossings, 2);
  }
}

}  // namespace
}  // namespace wellrun::testing
