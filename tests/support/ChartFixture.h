// Draws a chart on the headless console for a test: a small well laid into
// the program state, the chart run to its key wait, and the frame, the text
// grid and the kept image as they stood at that moment.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "charts/ChartImage.h"
#include "charts/ChartLayouts.h"
#include "charts/DrawLinearChart.h"
#include "charts/DrawLogChart.h"
#include "console/Console.h"
#include "graphics/Graphics.h"
#include "graphics/PixelMapping.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"
#include "support/Scenario.h"

namespace wellrun::testing {

// Consecutive daily date texts in the program's form month/dd/yyyy, from the
// given day on.
inline std::vector<std::string> DailyDates(int year, unsigned month, unsigned day, int count) {
  using namespace std::chrono;
  std::vector<std::string> dates;
  sys_days at{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  for (int i = 0; i < count; ++i, at += days{1}) {
    const year_month_day ymd{at};
    const auto d = static_cast<unsigned>(ymd.day());
    dates.push_back(std::to_string(static_cast<unsigned>(ymd.month())) + "/" + (d < 10 ? "0" : "") +
                    std::to_string(d) + "/" + std::to_string(static_cast<int>(ymd.year())));
  }
  return dates;
}

// Consecutive monthly date texts month/yyyy.
inline std::vector<std::string> MonthlyDates(int year, int month, int count) {
  std::vector<std::string> dates;
  for (int i = 0; i < count; ++i) {
    const int m = (month - 1 + i) % 12 + 1;
    const int y = year + (month - 1 + i) / 12;
    dates.push_back(std::to_string(m) + "/" + std::to_string(y));
  }
  return dates;
}

// The program state of a loaded well: the rows 1.. with the given dates and
// the same readings in every row, PeriodStart 1, PeriodEnd and AxisEnd the
// last row, MaxReading the largest reading.
inline ProgramState LoadedWell(const std::vector<std::string>& dates, WellRecord readings = {}) {
  ProgramState state;
  state.Configuration.CompanyName = "ACME PETROLEUM";
  state.WorkingFileName = "WELL1.TXT";
  for (std::size_t i = 0; i < dates.size(); ++i) {
    WellRecord& row = state.WellTable[static_cast<int>(i) + 1];
    row = readings;
    row.date = dates[i];
    RaiseMaxReading(state.MaxReading, row);
  }
  state.RecordCount = static_cast<float>(dates.size());
  state.GraphSettings.PeriodStart = 1;
  state.GraphSettings.PeriodEnd = state.RecordCount;
  state.GraphSettings.AxisEnd = state.RecordCount;
  return state;
}

inline const char* Name(Adapter adapter) { return AdapterName(adapter); }

inline const char* Name(ChartKind kind) {
  return kind == ChartKind::Linear ? "linear" : "logarithmic";
}

inline void DrawChartOf(ChartKind kind, Console& console, const ProgramState& state,
                        Adapter adapter) {
  if (kind == ChartKind::Linear) {
    DrawLinearChart(console, state, adapter);
  } else {
    DrawLogChart(console, state, adapter);
  }
}

// A chart as it stood while it waited for its key.
struct DrawnChart {
  Graphics frame;
  Screen text;
  ScreenMode modeAfter = ScreenMode::Text;  // once the key came
  int rowsAfter = 0;
  std::string image;  // the bytes of WELLRUN.PNG

  std::uint8_t Pixel(int x, int y) const { return frame.Pixel(x, y); }
  // The pixel where a world point lands, rounded as lines are drawn, using
  // the graphics module's own mapping of the chart's viewport and window.
  int PixelX(float x) const {
    return static_cast<int>(std::nearbyint(PixelMapping(*frame.Viewport(), *frame.Window()).X(x)));
  }
  int PixelY(float y) const {
    return static_cast<int>(std::nearbyint(PixelMapping(*frame.Viewport(), *frame.Window()).Y(y)));
  }
  const PixelRect& Viewport() const { return *frame.Viewport(); }
  std::string TextAt(int row, int col, int length) const {
    return testing::TextAt(text, row, col, length);
  }
  // How many pixels of a viewport row hold the colour.
  int CountInRow(int y, int colour) const {
    int count = 0;
    for (int x = Viewport().left; x <= Viewport().right; ++x) count += Pixel(x, y) == colour;
    return count;
  }
  int CountInColumn(int x, int colour) const {
    int count = 0;
    for (int y = Viewport().top; y <= Viewport().bottom; ++y) count += Pixel(x, y) == colour;
    return count;
  }
};

// Runs the chart in a fresh temporary directory and returns its frame; the
// chart must reach its key wait.
inline DrawnChart DrawChart(ChartKind kind, Adapter adapter, const ProgramState& state) {
  Scenario run;
  DrawnChart drawn;
  bool presented = false;
  run.keys.onPresent = [&](const Screen& text, const Graphics* graphics) {
    if (graphics == nullptr || presented) return;
    presented = true;
    drawn.frame = *graphics;
    drawn.text = text;
    drawn.image = ReadFileBytes(ChartImageFileName);
  };
  run.keys.Type("x");
  DrawChartOf(kind, run.console, state, adapter);
  EXPECT_TRUE(presented) << Name(adapter) << " " << Name(kind);
  drawn.modeAfter = run.console.Mode();
  drawn.rowsAfter = run.console.Text().Rows();
  return drawn;
}

constexpr Adapter AllAdapters[] = {Adapter::Cga, Adapter::Ega, Adapter::Vga};
constexpr ChartKind AllKinds[] = {ChartKind::Linear, ChartKind::Logarithmic};

}  // namespace wellrun::testing
