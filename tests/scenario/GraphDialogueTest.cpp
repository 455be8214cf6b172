// The chart dialogue of menu choice 3: style, appearance questions, time
// window and forecast range, and the chart it leads to.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "base/Failure.h"
#include "charts/ChartDialogue.h"
#include "support/FailureCodeOf.h"
#include "support/MenuStart.h"
#include "support/RecoveryMessage.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

// The answers to the whole dialogue with the appearance settings kept: the
// style key, "y" to the appearance question, "n" to the curves, Enter to the
// colour, line and monthly questions, then the time window and the forecast
// percentage when given ("n" to those questions otherwise).
struct Answers {
  std::string style = "1";
  std::optional<std::pair<std::string, std::string>> window;
  std::optional<std::string> percentage;
};

KeyScript Dialogue(const Answers& answers) {
  KeyScript script = {"[" + answers.style + "]", "y", "n", "", "", "", ""};
  script.push_back(answers.window ? "y" : "n");
  if (answers.window) {
    script.push_back(answers.window->first);
    script.push_back(answers.window->second);
  }
  script.push_back(answers.percentage ? "y" : "n");
  if (answers.percentage) script.push_back(*answers.percentage);
  return script;
}

// Which graphics modes the presented frames showed, and where the company
// name stood on their title row (0: not there).
struct ChartsSeen {
  std::vector<ScreenMode> modes;
  std::vector<int> companyColumn;
};

void WatchCharts(Scenario& run, ChartsSeen& seen) {
  run.keys.onPresent = [&seen](const Screen& text, const Graphics* graphics) {
    if (graphics == nullptr) return;
    seen.modes.push_back(graphics->Mode());
    const std::size_t at = text.RowText(1).find("ACME");
    seen.companyColumn.push_back(at == std::string::npos ? 0 : static_cast<int>(at) + 1);
  };
}

TEST(DrawCurve, StyleScreenAndChartThroughTheMenu) {
  Scenario run;
  ChartsSeen seen;
  WatchCharts(run, seen);
  StartWithWell(run, GeneratedWell(24));
  // Menu 3, style 1, Enter (the appearance stays as it is), the chart's key.
  EXPECT_EQ(run.Play({"[31]", "", "[x]", "[7]"}), 0);

  const Screen* style = run.LastFrameWith("GRAPH STYLE:");
  ASSERT_NE(style, nullptr);
  struct Row {
    int row;
    std::string text;
    int fg;
  } rows[] = {
      {1, "GRAPH STYLE:", 15},
      {4, "(1) LINEAR GRAPH", 11},
      {5, "(2) LOGARITHMIC GRAPH", 11},
      {8, "SELECTION:  1", 13},
      {11, "Would you like to change Graph appearance?  (Y, N or <ENTER>) ? ", 15},
  };
  for (const Row& r : rows) {
    const int length = static_cast<int>(r.text.size());
    EXPECT_EQ(TextAt(*style, r.row, 1, length), r.text) << r.row;
    EXPECT_TRUE(ColoursAt(*style, r.row, 1, length, r.fg, 0)) << r.row;
  }
  for (int row : {2, 3, 6, 7, 9, 10}) EXPECT_EQ(RowTrimmed(*style, row), "") << row;

  EXPECT_EQ(run.LastFrameWith("which lines are graphed"), nullptr);
  EXPECT_EQ(seen.modes, std::vector<ScreenMode>{ScreenMode::Vga});
  EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
  EXPECT_EQ(TextAt(run.Presented(-1), 13, 1, 11), "SELECTION: ") << "back at the menu";
}

TEST(DrawCurve, NoWellReturnsAtOnce) {
  Scenario run;
  StartAtMenu(run);
  EXPECT_EQ(run.Play({"[37]"}), 0);
  EXPECT_EQ(run.LastFrameWith("GRAPH STYLE:"), nullptr);
  EXPECT_EQ(run.keys.KeysLeft(), 0u);
}

// The chart follows the configured adapter and the style key; any other key
// draws nothing, and an adapter number other than 1, 2 or 3 is failure 39.
// The linear charts print the company name from column 1, the logarithmic
// ones centre it (CGA charts show no company name).
TEST(DrawCurve, ChartOfTheAdapterAndStyle) {
  struct Case {
    float card;
    std::string style;               // the key, as a key script entry
    std::optional<ScreenMode> mode;  // nothing: no chart
    int companyColumn;
    int failure;
  } cases[] = {
      {1, "[1]", ScreenMode::Cga, 0, 0}, {1, "[2]", ScreenMode::Cga, 0, 0},
      {2, "[1]", ScreenMode::Ega, 1, 0}, {2, "[2]", ScreenMode::Ega, 38, 0},
      {3, "[1]", ScreenMode::Vga, 1, 0}, {3, "[2]", ScreenMode::Vga, 38, 0},
      {3, "[3]", std::nullopt, 0, 0},    {3, "<Esc>", std::nullopt, 0, 0},
      {4, "[1]", std::nullopt, 0, 39},   {0, "[3]", std::nullopt, 0, 39},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.card) + " " + c.style);
    Scenario run;
    ChartsSeen seen;
    WatchCharts(run, seen);
    LoadDirectly(run, GeneratedWell(24));
    run.state.Configuration.CompanyName = "ACME";
    run.state.Configuration.GraphicsCard = c.card;
    Queue(run.keys, {c.style, "N"});
    if (c.mode) Queue(run.keys, {"[x]"});
    EXPECT_EQ(FailureCodeOf([&] { DrawCurve(run.console, run.state); }), c.failure);
    EXPECT_EQ(run.keys.KeysLeft(), 0u);
    if (!c.mode) {
      EXPECT_TRUE(seen.modes.empty());
      continue;
    }
    ASSERT_EQ(seen.modes.size(), 1u);
    EXPECT_EQ(seen.modes[0], *c.mode);
    EXPECT_EQ(seen.companyColumn[0], c.companyColumn);
    EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
  }
}

// Every question is asked before the adapter number is found wrong; the
// recovery then shows its message and the answers stay set.
TEST(DrawCurve, UnknownAdapterFailsAfterAllQuestions) {
  Scenario run;
  StartWithWell(run, GeneratedWell(24), 4);
  EXPECT_EQ(run.Play({"[3]", "[1]", "y", "n", "0", "0", "n", "n", "n", "y", "50", "[x7]"}), 0);

  EXPECT_TRUE(ShowedRecoveryMessage(run, RecoveryMessage::Error));
  const Screen* error = run.LastFrameWith("* * * * ERROR * * * *");
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(TextAt(*error, 19, 1, 42), "Would you like to increase the graph range")
      << "the forecast questions came first";
  const GraphSettings& graph = run.state.GraphSettings;
  EXPECT_EQ(graph.BackgroundColour, 0);
  EXPECT_EQ(graph.LineStyle, 0);
  EXPECT_EQ(graph.MonthlyDates, "N");
  EXPECT_EQ(graph.AxisEnd, 48);
  EXPECT_EQ(run.state.ErrorCode, FailureCode::NoMatchingCase);
}

// The appearance questions: one key per curve (Y shows it, N hides it, any
// other key keeps it, and the flag is printed), colour and line style asked
// until 0 or 1, the monthly flags changed only by Y or N.
TEST(DrawCurve, AppearanceDialogue) {
  Scenario run;
  LoadDirectly(run, GeneratedWell(24));
  GraphSettings& graph = run.state.GraphSettings;
  graph.ShowOil = "N";
  graph.LineStyle = 0;
  graph.MonthlyDates = "N";
  // A style that draws nothing, the curve keys n, Enter, x, N, y, then the
  // colour, line and monthly answers, no time window and no forecast range.
  Queue(run.keys, {"[3]", "y", "Y", "[n]", "<Enter>", "[xNy]", "2", "0.5", "BLUE", " 1", "yes", "n",
                   "n", "n"});
  DrawCurve(run.console, run.state);

  EXPECT_EQ((std::vector<std::string>{graph.ShowPressure, graph.ShowGas, graph.ShowOil,
                                      graph.ShowWater, graph.ShowGor}),
            (std::vector<std::string>{"N", "Y", "N", "N", "Y"}));
  EXPECT_EQ(graph.BackgroundColour, 0) << "BLUE is not a number, so it reads as 0";
  EXPECT_EQ(graph.LineStyle, 1);
  EXPECT_EQ(graph.MonthlyDates, "N");
  EXPECT_EQ(graph.MonthlyLines, "N");
  EXPECT_EQ(graph.AxisEnd, graph.PeriodEnd);

  const Screen* which = run.LastFrameWith("which lines are graphed");
  ASSERT_NE(which, nullptr);
  EXPECT_EQ(RowTrimmed(*which, 1), "Would you like to change which lines are graphed (Y or N) ? Y");
  EXPECT_TRUE(ColoursAt(*which, 1, 1, 61, 11, 0));

  const Screen* curves = run.LastFrameWith("GOR          ");
  ASSERT_NE(curves, nullptr);
  const std::string curveRows[] = {
      "Press Y to print line, N to suppress, or <Enter> to leave as is.",
      "",
      "",
      "Pressure     N",
      "",
      "Gas          Y",
      "",
      "Oil          N",
      "",
      "Water        N",
      "",
      "GOR"};
  for (int row = 1; row <= 12; ++row)
    EXPECT_EQ(RowTrimmed(*curves, row), curveRows[row - 1]) << row;
  EXPECT_TRUE(ColoursAt(*curves, 1, 1, 64, 11, 0));
  EXPECT_TRUE(ColoursAt(*curves, 4, 1, 14, 14, 0));
  EXPECT_TRUE(ColoursAt(*curves, 12, 1, 13, 14, 0));

  const Screen& looks = run.Presented(-1);
  const std::string background = "Background Color for EGA and VGA graphs (0=BLACK, 1=BLUE) ? ";
  const std::string lookRows[] = {
      "- For best color SCREEN view select <BLUE> and <LINES>",
      "",
      "- For best PRINTER output select <BLACK> and <DOTS>",
      "",
      "           Default is <BLUE> and <LINES>",
      "",
      "",
      "",
      background + "2",
      background + "0.5",
      background + "BLUE",
      "",
      "Style of lines for graphs (0=DOTS, 1=LINES) ?  1",
      "",
      "Display Monthly dates (Y or N) ? yes",
      "",
      "Display Monthly lines (Y or N) ? n",
      "",
      "Would you like to display only a certain time period (Y or N)? n",
      "",
      "Would you like to increase the graph range for forcasting (Y or N)? n"};
  for (int row = 1; row <= 21; ++row) EXPECT_EQ(RowTrimmed(looks, row), lookRows[row - 1]) << row;
  EXPECT_TRUE(ColoursAt(looks, 1, 1, 54, 10, 0));
  EXPECT_TRUE(ColoursAt(looks, 5, 1, 40, 10, 0));
  EXPECT_TRUE(ColoursAt(looks, 9, 1, 61, 11, 0));
  EXPECT_TRUE(ColoursAt(looks, 17, 1, 33, 11, 0));
  EXPECT_TRUE(ColoursAt(looks, 19, 1, 63, 15, 0));
}

// Colour answers until 0 or 1 (an empty answer keeps the value), and the
// monthly-dates answer: only Y or N changes the flag.
TEST(DrawCurve, ColourAndMonthlyAnswers) {
  struct Case {
    KeyScript colourAnswers;
    float colourBefore, colourAfter;
    std::string monthly, monthlyBefore, monthlyAfter;
  } cases[] = {
      {{"2", "0.5", "BLUE"}, 1, 0, "y", "N", "Y"},
      {{" 1"}, 0, 1, "n", "Y", "N"},
      {{""}, 0, 0, "", "N", "N"},
      {{"7", "", "0"}, 1, 0, "yes", "Y", "Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colourAnswers.front() + "/" + c.monthly);
    Scenario run;
    LoadDirectly(run, GeneratedWell(24));
    GraphSettings& graph = run.state.GraphSettings;
    graph.BackgroundColour = c.colourBefore;
    graph.MonthlyDates = c.monthlyBefore;
    Queue(run.keys, Join({{"[3]", "y", "n"}, c.colourAnswers, {"", c.monthly, "", "n", "n"}}));
    DrawCurve(run.console, run.state);
    EXPECT_EQ(graph.BackgroundColour, c.colourAfter);
    EXPECT_EQ(graph.MonthlyDates, c.monthlyAfter);
    EXPECT_EQ(run.keys.KeysLeft(), 0u) << "each answer asked for once";
  }
}

// Answers other than Y to the appearance question skip straight to the chart
// with the time window and forecast range of the time before.
TEST(DrawCurve, LaterChartsKeepTheWindowAndRange) {
  Scenario run;
  LoadDirectly(run, GeneratedWell(24));
  Answers first;
  first.window = {{"2/1990", "6/1990"}};
  first.percentage = "50";
  Queue(run.keys, Join({Dialogue(first), {"[x]"}}));
  DrawCurve(run.console, run.state);
  const GraphSettings& graph = run.state.GraphSettings;
  EXPECT_EQ(graph.PeriodStart, 2);
  EXPECT_EQ(graph.PeriodEnd, 6);
  EXPECT_EQ(graph.AxisEnd, 11);

  for (const char* answer : {"N", "", "yes"}) {
    SCOPED_TRACE(answer);
    const int charts = run.keys.GraphicsPresents();
    const std::size_t frames = run.keys.Frames().size();
    Queue(run.keys, {"[1]", answer, "[x]"});
    DrawCurve(run.console, run.state);
    EXPECT_EQ(run.keys.GraphicsPresents(), charts + 1);
    EXPECT_EQ(graph.PeriodStart, 2);
    EXPECT_EQ(graph.PeriodEnd, 6);
    EXPECT_EQ(graph.AxisEnd, 11);
    for (std::size_t n = frames; n < run.keys.Frames().size(); ++n) {
      EXPECT_EQ(RowTrimmed(run.keys.Frames()[n], 1).find("which lines"), std::string::npos);
    }
  }
}

// Windows the chart can draw: one row with a forecast range, a start typed
// after the finish (frame only, no curve), and 100 percent (no extension).
TEST(DrawCurve, WindowsThatDraw) {
  struct Case {
    std::string start, finish;
    std::optional<std::string> percentage;
    float periodStart, periodEnd, axisEnd;
  } cases[] = {
      {"5/1990", "5/1990", "50", 5, 5, 6},
      {"6/1990", "2/1990", std::nullopt, 6, 2, 2},
      {"2/1990", "6/1990", "100", 2, 6, 6},
      {"1/1990", "12/1991", "30", 1, 24, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + " " + c.finish);
    Scenario run;
    LoadDirectly(run, GeneratedWell(24));
    Answers answers;
    answers.window = {{c.start, c.finish}};
    answers.percentage = c.percentage;
    Queue(run.keys, Join({Dialogue(answers), {"[x]"}}));
    EXPECT_EQ(FailureCodeOf([&] { DrawCurve(run.console, run.state); }), 0);
    EXPECT_EQ(run.keys.GraphicsPresents(), 1);
    const GraphSettings& graph = run.state.GraphSettings;
    EXPECT_EQ(graph.PeriodStart, c.periodStart);
    EXPECT_EQ(graph.PeriodEnd, c.periodEnd);
    EXPECT_EQ(graph.AxisEnd, c.axisEnd);
  }
}

}  // namespace
}  // namespace wellrun::testing
