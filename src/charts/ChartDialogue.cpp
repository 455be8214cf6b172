#include "charts/ChartDialogue.h"

#include <string_view>

#include "base/Ascii.h"
#include "base/Failure.h"
#include "charts/AskForecastRange.h"
#include "charts/AskTimeWindow.h"
#include "charts/ChartImage.h"
#include "charts/DrawLinearChart.h"
#include "charts/DrawLogChart.h"
#include "console/Console.h"
#include "formats/NumberReading.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

// A shown/hidden or on/off flag answered by Y or N in either case; any other
// answer, the empty one included, leaves the flag as it is.
void TakeYesOrNo(std::string& flag, std::string_view answer) {
  const std::string upper = UpperCase(answer);
  if (upper == "Y" || upper == "N") flag = upper;
}

// A setting that must be 0 or 1, asked until it is. An answer that is not a
// number counts as 0; an empty answer keeps the value. The answer is held as
// read until it passes, so a number too large for the setting only asks again.
void AskZeroOrOne(Console& console, std::string_view prompt, float& setting) {
  double value = setting;
  do {
    const std::string answer = console.InputText(prompt);
    if (!answer.empty()) value = ReadNumber(answer);
  } while (value != 0 && value != 1);
  setting = static_cast<float>(value);
}

void AskStyle(Console& console, GraphSettings& graph) {
  console.Cls();
  console.Colour(15);
  console.PrintLine("GRAPH STYLE:");
  console.EndLine();
  console.EndLine();
  console.Colour(11);
  console.PrintLine("(1) LINEAR GRAPH");
  console.PrintLine("(2) LOGARITHMIC GRAPH");
  console.EndLine();
  console.EndLine();
  console.Colour(13);
  console.Print("SELECTION:  ");
  graph.GraphStyle = console.WaitKey();
  console.PrintLine(graph.GraphStyle);
  console.EndLine();
  console.EndLine();
}

struct CurveFlag {
  const char* label;
  std::string GraphSettings::*flag;
};

constexpr CurveFlag Curves[] = {
    {"Pressure     ", &GraphSettings::ShowPressure}, {"Gas          ", &GraphSettings::ShowGas},
    {"Oil          ", &GraphSettings::ShowOil},      {"Water        ", &GraphSettings::ShowWater},
    {"GOR          ", &GraphSettings::ShowGor},
};

// One key per curve: Y shows it, N hides it, any other key keeps its flag;
// the resulting flag is printed after the label.
void AskCurves(Console& console, GraphSettings& graph) {
  console.Cls();
  console.Colour(11);
  if (!IsYes(console.InputText("Would you like to change which lines are graphed (Y or N) "))) {
    return;
  }
  console.EndLine();
  console.Cls();
  console.Colour(11);
  console.PrintLine("Press Y to print line, N to suppress, or <Enter> to leave as is.");
  console.EndLine();
  console.EndLine();
  console.Colour(14);
  for (const CurveFlag& curve : Curves) {
    if (&curve != &Curves[0]) console.EndLine();
    console.Print(curve.label);
    std::string& flag = graph.*curve.flag;
    TakeYesOrNo(flag, console.WaitKey());
    console.PrintLine(flag);
  }
}

void AskLooks(Console& console, GraphSettings& graph) {
  console.Cls();
  console.Colour(10);
  console.PrintLine("- For best color SCREEN view select <BLUE> and <LINES>");
  console.EndLine();
  console.PrintLine("- For best PRINTER output select <BLACK> and <DOTS>");
  console.EndLine();
  console.PrintLine("           Default is <BLUE> and <LINES>");
  console.EndLine();
  console.EndLine();
  console.EndLine();
  console.Colour(11);
  AskZeroOrOne(console, "Background Color for EGA and VGA graphs (0=BLACK, 1=BLUE) ",
               graph.BackgroundColour);
  console.EndLine();
  AskZeroOrOne(console, "Style of lines for graphs (0=DOTS, 1=LINES) ", graph.LineStyle);
  console.EndLine();
  TakeYesOrNo(graph.MonthlyDates, console.InputText("Display Monthly dates (Y or N) "));
  console.EndLine();
  TakeYesOrNo(graph.MonthlyLines, console.InputText("Display Monthly lines (Y or N) "));
}

}  // namespace

void DrawCurve(Console& console, ProgramState& state) {
  if (state.RecordCount == 0) return;
  GraphSettings& graph = state.GraphSettings;
  AskStyle(console, graph);

  console.Colour(15);
  if (IsYes(console.InputText("Would you like to change Graph appearance?  (Y, N or <ENTER>) "))) {
    AskCurves(console, graph);
    AskLooks(console, graph);
    console.EndLine();
    console.Colour(15);
    if (IsYes(console.InputText("Would you like to display only a certain time period (Y or N)"))) {
      AskTimeWindow(console, state);
    }
    AskForecastRange(console, state);
  }

  // The image of an earlier chart goes now, so that a chart that fails, or
  // draws nothing, leaves no image of a chart other than the one asked for.
  // One that cannot be removed stays; the new chart's image then cannot be
  // written either, and the chart says so while it waits for its key.
  RemoveChartImage(ChartImageFileName);

  // Any other card number has no chart.
  const std::optional<Adapter> card = AdapterForCard(state.Configuration.GraphicsCard);
  if (!card) throw Failure{FailureCode::NoMatchingCase};
  const Adapter adapter = *card;
  if (graph.GraphStyle == "1") {
    DrawLinearChart(console, state, adapter);
  } else if (graph.GraphStyle == "2") {
    DrawLogChart(console, state, adapter);
  }
  // Any other style key draws nothing.
}

}  // namespace wellrun
