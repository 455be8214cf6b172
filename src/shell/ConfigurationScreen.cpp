// The welcome and configuration screen: shows the configuration, edits it
// and saves it, re-reads it or starts over.
#include "shell/ConfigurationScreen.h"

#include "base/Ascii.h"
#include "console/Console.h"
#include "formats/NumberReading.h"
#include "model/Adapter.h"
#include "model/ConfigurationFile.h"
#include "model/ProgramState.h"

namespace wellrun {

namespace {

// Rows 1 to 5: the blue banner.
void DrawBanner(Console& console) {
  // Each Tab(80) followed by EndLine gives a row of the banner colours with no text, so the two
  // text rows are framed by plain stripes.
  console.Colour(15, 1);
  console.Tab(80);
  console.EndLine();
  console.Print("Welcome to the WELLRUN CURVE PROGRAM ");
  // The date and, below, the version start at column 70 on the same row as the text before them.
  console.Tab(70);
  console.Print(console.DateText());
  console.EndLine();
  console.Tab(80);
  console.EndLine();
  console.Print("Production history and decline charts for oil and gas wells");
  console.Tab(70);
  console.Print("Version  2");
  console.EndLine();
  console.Tab(80);
  console.EndLine();
}

// Prints the label in colour 11 and the value from column 25 in colour 15, without ending the row,
// so the caller decides what follows on it.
void ShowSetting(Console& console, const char* label, const std::string& value) {
  console.Colour(11);
  console.Print(label);
  console.Tab(25);
  console.Colour(15);
  console.Print(value);
}

}  // namespace

void ShowStatus(Console& console, const ProgramState& state) {
  console.Cls();
  DrawBanner(console);
  console.EndLine();
  console.EndLine();
  console.EndLine();
  console.Colour(14, 0);
  console.PrintLine("PROGRAM CONFIGURATION ");
  console.EndLine();
  console.Colour(11);
  console.PrintLine("CURRENT STATUS:");
  console.EndLine();
  const Configuration& configuration = state.Configuration;
  ShowSetting(console, "COMPANY NAME:", configuration.CompanyName);
  console.EndLine();
  ShowSetting(console, "PATH TO WELL FILES:", configuration.WellPath);
  console.EndLine();
  // The label is printed with an empty value so that the card name follows on the same row; a
  // number AdapterForCard does not recognise leaves the row blank after the label.
  ShowSetting(console, "GRAPHICS CARD:", "");
  if (const auto card = AdapterForCard(configuration.GraphicsCard)) {
    console.PrintLine(AdapterName(*card));
  }
  console.EndLine();
}

// Each pass redraws the status and asks again; any answer other than yes returns with the
// configuration as it stands.
void ConfigurationScreen(Console& console, ProgramState& state) {
  Configuration& configuration = state.Configuration;
  for (;;) {
    ShowStatus(console, state);
    console.Colour(13);
    console.EndLine();
    const std::string change =
        console.InputText("WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ");
    if (!IsYes(change)) return;

    // Blanks 70 columns of row 18 and goes back to its start, so nothing left on that row shows
    // through the instructions.
    console.Locate(18, 1);
    console.PrintLine(std::string(70, ' '));
    console.Colour(14);
    console.Locate(18, 1);
    console.PrintLine("ENTER NEW VALUES OR JUST PRESS <ENTER> TO LEAVE UNCHANGED ...");
    console.EndLine();

    // Typed values are stored at once; the review below saves, re-reads or keeps them.
    std::string line = console.LineInput("NEW COMPANY NAME          ");
    // An empty entry keeps the old value, here and for each field below.
    if (!line.empty()) configuration.CompanyName = line;
    line = console.LineInput("NEW PATH FOR WELL FILES   ");
    if (!line.empty()) {
      configuration.WellPath = line;
      if (configuration.WellPath.back() != '\\') configuration.WellPath += '\\';
    }
    console.PrintLine("GRAPHICS CARD:");
    console.PrintLine("     1 = CGA");
    console.PrintLine("     2 = EGA");
    console.Print("     3 = VGA");
    const std::string card = console.InputText("             SELECTION   ");
    // The typed number is stored as it is read.
    if (!card.empty()) configuration.GraphicsCard = static_cast<float>(ReadNumber(card));

    ShowStatus(console, state);
    console.EndLine();
    for (;;) {
      console.Colour(13);
      console.EndLine();
      // UpperCase lets m, s and e count as well; any other answer asks again.
      const std::string answer = UpperCase(
          console.InputText("<M> for Mistake, <S> to Save new data, or <E> to Exit    ", false));
      // Leaves only the inner loop: the outer loop redraws and asks again, with the values typed
      // so far still in the configuration.
      if (answer == "M") break;
      if (answer == "S") {
        SaveConfiguration(state);
        return;
      }
      if (answer == "E") {
        // Re-reading the file replaces every value typed since the last save.
        ReadConfiguration(state);
        return;
      }
    }
  }
}

}  // namespace wellrun
