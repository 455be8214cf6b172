// The six charts of one fixed well, linear and logarithmic on CGA, EGA and
// VGA, compared pixel for pixel with the pictures kept in
// tests/charts/reference/. A mismatch leaves <name>.actual.png beside the
// reference; WELLRUN_UPDATE_REFERENCES=1 writes the pictures drawn as the new
// references, for a change to the charts made on purpose.
#include <gtest/gtest.h>

#include <string>

#include "support/ChartFixture.h"
#include "support/ReferencePicture.h"
#include "support/WellState.h"

namespace wellrun::testing {
namespace {

// Eight years of a producing well, one row a month from 1/1985 to 12/1992:
// pressure, gas and oil decline by a steady share a month (gas with a small
// seasonal swing), water rises. Whole numbers computed in integers (in
// thousandths while declining), so the well is the same on every machine.
std::string DecliningWell() {
  std::string bytes;
  long pressure = 2850000;
  long gas = 18000000;
  long oil = 420000;
  long water = 12;
  for (int row = 1; row <= 96; ++row) {
    const int month = (row - 1) % 12 + 1;
    const int year = 1985 + (row - 1) / 12;
    const long season = 100 + (month <= 6 ? month : 13 - month) - 4;  // 97 .. 102 percent
    bytes += "\"" + std::to_string(month) + "/" + std::to_string(year) + "\"," +
             std::to_string(pressure / 1000) + "," + std::to_string(gas / 1000 * season / 100) +
             "," + std::to_string(oil / 1000) + "," + std::to_string(water) + "\r\n";
    pressure = pressure * 995 / 1000;
    gas = gas * 985 / 1000;
    oil = oil * 975 / 1000;
    water += 4;
  }
  return bytes;
}

// The well loaded and charted from 1/1986 to 12/1991 (rows 13 to 84), those
// 72 rows being 75 % of an axis that runs on to row 108, 12/1993: the rows
// after the well dated a month apart, as the forecast question dates them.
ProgramState ReferenceWell() {
  ProgramState state;
  TakeWell(state, DecliningWell());
  state.Configuration.CompanyName = "ACME PETROLEUM";
  for (int row = 97; row <= 108; ++row) {
    state.WellTable[row].date = std::to_string(row - 96) + "/1993";
  }
  GraphSettings& graph = state.GraphSettings;
  graph.PeriodStart = 13;
  graph.PeriodEnd = 84;
  graph.AxisEnd = 108;
  // Eight years of month labels would run into each other: years only,
  // with a line at every month.
  graph.MonthlyDates = "N";
  graph.MonthlyLines = "Y";
  return state;
}

std::string PictureName(Adapter adapter, ChartKind kind) {
  std::string name = adapter == Adapter::Cga ? "cga" : adapter == Adapter::Ega ? "ega" : "vga";
  return name + (kind == ChartKind::Linear ? "-linear" : "-log");
}

TEST(ReferencePicture, EachChartOnEachAdapterMatchesItsPicture) {
  const ProgramState state = ReferenceWell();
  ASSERT_EQ(state.RecordCount, 96);
  ASSERT_EQ(state.WellTable[13].date, "1/1986");
  ASSERT_EQ(state.WellTable[84].date, "12/1991");
  for (const Adapter adapter : AllAdapters) {
    for (const ChartKind kind : AllKinds) {
      const std::string name = PictureName(adapter, kind);
      SCOPED_TRACE(name);
      // The legend shows the system date, fixed by the test console: 12-12-2026.
      const DrawnChart chart = DrawChart(kind, adapter, state);
      EXPECT_TRUE(MatchesReferencePicture(
          std::filesystem::path(WELLRUN_REFERENCE_PICTURES) / (name + ".png"), chart.image));
    }
  }
}

}  // namespace
}  // namespace wellrun::testing
