#include "charts/AskForecastRange.h"

#include <cmath>
#include <string>

#include "base/Ascii.h"
#include "charts/ForecastRange.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

float AskPercentage(Console& console) {
  float percentage = 0;
  while (!IsForecastPercentage(percentage)) {
    console.EndLine();
    console.PrintLine(
        "Enter the percentage of the length of the lines in relation to the entire graph:");
    console.EndLine();
    percentage = console.InputNumber("(1 thru 100) ");
  }
  return percentage;
}

constexpr int CutNoticeColour = 14;

// The axis was cut at the table's last row: one line says so, and waits for
// a key so that it is read before the chart takes the screen.
void SayAxisCut(Console& console, const ForecastAxis& axis) {
  console.EndLine();
  console.Colour(CutNoticeColour);
  const auto reached = static_cast<long>(std::floor(static_cast<double>(axis.reached)));
  console.Print("The forecast would reach row " + std::to_string(reached) +
                "; the axis ends at row " + std::to_string(MaxRows) + ". Press any key");
  console.WaitKey();
  console.EndLine();
}

}  // namespace

void AskForecastRange(Console& console, ProgramState& state) {
  console.EndLine();
  const std::string answer =
      console.InputText("Would you like to increase the graph range for forcasting (Y or N)");
  if (!IsYes(answer)) {
    EndAxisAtPeriod(state.GraphSettings);
    return;
  }
  const ForecastAxis axis = ExtendTimeAxis(state, AskPercentage(console));
  if (axis.cut) SayAxisCut(console, axis);
}

}  // namespace wellrun
