#include "shell/Recovery.h"

#include "base/Failure.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

// A failure can arrive while a chart shows its graphics mode or while a
// listing has narrowed the text window: the message is written on the whole
// 80 x 25 text screen.
void BackToTextScreen(Console& console) {
  if (console.Mode() != ScreenMode::Text) console.SetScreenMode(ScreenMode::Text);
  if (console.WindowTop() != 1 || console.WindowBottom() != console.Text().Rows()) {
    console.ViewPrintReset();
  }
}

}  // namespace

void StartupRecovery(Console& console, ProgramState& state) {
  BackToTextScreen(console);
  console.Colour(14, 4);
  console.Locate(10, 1);
  console.PrintLine("CAN NOT LOCATE FILE 'WELLRUN.CNF' PLEASE CONFIGURE PROGRAM NOW.");
  state.MenuKey = console.WaitKey();
  console.Colour(7, 0);
}

void GeneralRecovery(Console& console, ProgramState& state, int failureCode) {
  state.ErrorCode = failureCode;
  BackToTextScreen(console);
  console.Colour(14, 4);
  if (failureCode == FailureCode::FileNotFound || failureCode == FailureCode::BadFileName) {
    console.Locate(10, 15);
    console.PrintLine("BAD FILE NAME, PRESS <ENTER> AND TRY AGAIN!");
  } else {
    console.Locate(10, 25);
    console.PrintLine("* * * * ERROR * * * *");
  }
  state.MenuKey = console.WaitKey();
  console.Colour(7, 0);
}

}  // namespace wellrun
