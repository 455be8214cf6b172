// wellrun chart --fit: the fitted curve laid over the chart, and nothing
// else changed: every pixel that differs from the chart without it is the
// stream's colour, the curve runs on into the forecast range, and it is
// dashed there.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "charts/FittedCurve.h"
#include "headless/HeadlessFrontend.h"
#include "jobs/ChartFitOption.h"
#include "jobs/JobWell.h"
#include "jobs/WellChart.h"
#include "support/JobRun.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

// Three years of monthly gas from 1/2020 declining harmonically from 900 a
// day, with a fixed wobble of 5 %; oil at a tenth of it.
std::string DecliningWell() {
  std::string bytes;
  for (int row = 1; row <= 36; ++row) {
    const int month = (row - 1) % 12 + 1, year = 2020 + (row - 1) / 12;
    const double gas = 900 * 30.4 / (1 + 0.9 * (row - 0.5) / 12) * (1 + 0.05 * std::sin(row * 2.4));
    bytes += "\"" + std::to_string(month) + "/" + std::to_string(year) + "\",2000," +
             std::to_string(std::lround(gas)) + "," + std::to_string(std::lround(gas / 10)) +
             ",50\r\n";
  }
  return bytes;
}

struct Picture {
  std::vector<std::uint8_t> pixels;
  int width = 0;
  float periodEnd = 0, axisEnd = 0;
};

Picture Paint(ChartKind kind, const std::vector<std::string>& fits,
              const ChartFitSettings& fitted = {}) {
  const auto settings = std::make_shared<const ChartFitSettings>(fitted);
  HeadlessFrontend keys;
  Console console(keys);
  const std::unique_ptr<ProgramState> state = StateOfWellAt("DECLINE.TXT");
  ChartRequest request;
  request.kind = kind;
  request.adapter = Adapter::Vga;
  request.date = "01-01-2024";
  request.forecast = 50;
  for (const std::string& stream : fits) {
    EXPECT_EQ(TakeFittedCurve(request, stream, settings), "");
  }
  PaintRequestedChart(console, *state, request);
  return {console.Surface().Pixels(), console.Surface().Width(), state->GraphSettings.PeriodEnd,
          state->GraphSettings.AxisEnd};
}

TEST(FittedCurve, LiesOverTheChartAndChangesNothingElse) {
  const struct {
    const char* name;
    ChartKind kind;
  } kinds[] = {{"linear", ChartKind::Linear}, {"logarithmic", ChartKind::Logarithmic}};
  for (const auto& k : kinds) {
    TempDir dir;
    dir.Write("DECLINE.TXT", DecliningWell());
    const Picture plain = Paint(k.kind, {});
    const Picture fitted = Paint(k.kind, {"gas", "oil"});
    ASSERT_EQ(plain.pixels.size(), fitted.pixels.size());
    ASSERT_EQ(plain.axisEnd, 72) << k.name;  // 36 readings on half the axis
    std::set<int> columns, gasColumns;
    int changed = 0;
    for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
      if (plain.pixels[i] == fitted.pixels[i]) continue;
      ++changed;
      // Gas is drawn in colour 11, oil in 10, on both VGA charts.
      EXPECT_TRUE(fitted.pixels[i] == 11 || fitted.pixels[i] == 10)
          << k.name << ": pixel " << i % plain.width << "," << i / plain.width << " is "
          << int{fitted.pixels[i]};
      columns.insert(static_cast<int>(i % plain.width));
      if (fitted.pixels[i] == 11) gasColumns.insert(static_cast<int>(i % plain.width));
    }
    EXPECT_GT(changed, 400) << k.name;
    // The curves reach on to the axis's end through the forecast range, the
    // right half of the axis, dashed: eight pixels drawn, eight left out, so
    // about half of the gas curve's columns there hold a dash.
    const int middle = (*columns.begin() + *columns.rbegin()) / 2;
    int drawn = 0;
    for (int column : gasColumns) drawn += column > middle;
    const double share = static_cast<double>(drawn) / (*columns.rbegin() - middle);
    EXPECT_GT(*columns.rbegin(), 620) << k.name;
    EXPECT_GT(share, 0.35) << k.name;
    EXPECT_LT(share, 0.65) << k.name;
  }
}

TEST(FittedCurve, RefusesAStreamItDoesNotKnow) {
  ChartRequest request;
  EXPECT_EQ(TakeFittedCurve(request, "gor", std::make_shared<const ChartFitSettings>()),
            "expected one of gas|oil|water");
  EXPECT_TRUE(request.overlays.empty());
}

// The columns holding a pixel of the gas curve (colour 11) that the chart
// without it does not have.
std::set<int> GasColumns(const Picture& plain, const Picture& fitted) {
  std::set<int> columns;
  for (std::size_t i = 0; i < plain.pixels.size(); ++i) {
    if (plain.pixels[i] != fitted.pixels[i] && fitted.pixels[i] == 11) {
      columns.insert(static_cast<int>(i % plain.width));
    }
  }
  return columns;
}

// The fit's own options reach the curve: its window starts the curve at the
// window's first row, its model and limit change it, its end is the
// forecast's.
TEST(FittedCurve, TakesTheFitsOwnOptions) {
  TempDir dir;
  dir.Write("DECLINE.TXT", DecliningWell());
  const Picture plain = Paint(ChartKind::Logarithmic, {});
  const std::set<int> whole = GasColumns(plain, Paint(ChartKind::Logarithmic, {"gas"}));

  ChartFitSettings window;
  window.from = "1/2021";  // row 13 of 72 on the axis
  const std::set<int> late = GasColumns(plain, Paint(ChartKind::Logarithmic, {"gas"}, window));
  ASSERT_FALSE(late.empty());
  const double axis = *whole.rbegin() - *whole.begin();
  EXPECT_NEAR(*late.begin() - *whole.begin(), axis * 12 / 71, axis / 71);  // within a row
  EXPECT_EQ(*late.rbegin(), *whole.rbegin());

  ChartFitSettings exponential;
  exponential.decline.model = DeclineModel::Exponential;
  EXPECT_NE(GasColumns(plain, Paint(ChartKind::Logarithmic, {"gas"}, exponential)).size(), 0u);
  EXPECT_NE(Paint(ChartKind::Logarithmic, {"gas"}, exponential).pixels,
            Paint(ChartKind::Logarithmic, {"gas"}).pixels);

  // A limit of 300 a day is reached about two years after the readings end
  // (the gas is down to about 340 a day then): the curve stops there.
  ChartFitSettings limited;
  limited.decline.limitRate = 300;
  const std::set<int> ended = GasColumns(plain, Paint(ChartKind::Logarithmic, {"gas"}, limited));
  ASSERT_FALSE(ended.empty());
  EXPECT_LT(*ended.rbegin(), *whole.rbegin() - axis / 4);
}

// A curve that cannot be fitted leaves the chart written, without it, and
// says why on standard error.
TEST(FittedCurve, ARefusedFitStillWritesTheChart) {
  TempDir dir;
  dir.Write("DECLINE.TXT", DecliningWell());
  auto chart = [](const std::string& option, const std::string& date) {
    return RunJobHere({"chart", "--fit", "gas", option, date, "--date", "01-01-2024", "--adapter",
                       "vga", "--company", "", "-o", "DECLINE.PNG", "DECLINE.TXT"});
  };
  const JobRun run = chart("--fit-to", "2/2020");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "wellrun: DECLINE.TXT: the gas decline is not drawn: 2 good rows of gas; a decline "
            "fit needs at least 3\n");
  EXPECT_FALSE(dir.Read("DECLINE.PNG").empty());
  const JobRun missing = chart("--fit-from", "7/2031");
  EXPECT_EQ(missing.status, 0) << missing.err;
  EXPECT_EQ(missing.err,
            "wellrun: DECLINE.TXT: the gas decline is not drawn: --fit-from 7/2031 is after the "
            "well's last reading; the well runs from 1/2020 to 12/2022 (failure 5)\n");
}

}  // namespace
}  // namespace wellrun::testing
