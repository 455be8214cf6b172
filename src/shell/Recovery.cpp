#include "shell/Recovery.h"

#include <string>

#include "base/Failure.h"
#include "base/FailureText.h"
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

// The detail of a failure, on the row below the message, in a quieter colour
// than the message: what went wrong, in words a user can act on, with the
// failure number at its end, as every message of the program gives it. It
// fills the row, so nothing of what stood there before is left to confuse
// it; a detail too long for the row is cut before the number. Its bytes are
// cells like every other text, so a control byte in it shows as its glyph
// and never reaches the terminal.
void ShowDetail(Console& console, std::string_view detail, int failureCode) {
  if (detail.empty()) return;
  const auto width = static_cast<std::size_t>(console.Text().Cols());
  const std::string number = FailureNumberText(failureCode);
  std::string line(detail);
  if (line.size() + number.size() > width)
    line.replace(width - number.size() - 3, line.npos, "...");
  line += number;
  line.resize(width, ' ');
  console.Colour(DetailForeground, DetailBackground);
  console.Print(line);
}

}  // namespace

void StartupRecovery(Console& console, ProgramState& state, std::string_view detail,
                     int failureCode) {
  BackToTextScreen(console);
  console.Colour(14, 4);
  console.Locate(10, 1);
  console.PrintLine("CAN NOT LOCATE FILE 'WELLRUN.CNF' PLEASE CONFIGURE PROGRAM NOW.");
  // A missing file is what the message says already; any other failure says why.
  if (failureCode != FailureCode::FileNotFound) ShowDetail(console, detail, failureCode);
  state.MenuKey = console.WaitKey();
  console.Colour(7, 0);
}

void GeneralRecovery(Console& console, ProgramState& state, int failureCode,
                     std::string_view detail) {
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
  ShowDetail(console, detail, failureCode);
  state.MenuKey = console.WaitKey();
  console.Colour(7, 0);
}

}  // namespace wellrun
