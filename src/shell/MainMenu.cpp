/*
 * Draws the main menu and runs the operation its key chooses. StartProgram's loop calls MainMenu
 * and then Dispatch; the key passes between them through state.MenuKey. The header shows the
 * company name and date, and the line of option 1 also shows the working file name.
 */
#include "shell/MainMenu.h"

#include "base/Failure.h"
#include "charts/ChartDialogue.h"
#include "console/Console.h"
#include "model/ProgramState.h"
#include "reports/ListWell.h"
#include "shell/ConfigurationScreen.h"
#include "welldata/CreateWell.h"
#include "welldata/EnterData.h"
#include "welldata/LoadWell.h"
#include "welldata/PickWell.h"

namespace wellrun {

void MainMenu(Console& console, ProgramState& state) {
  console.Cls();
  console.Colour(15, 4);
  console.Print(state.Configuration.CompanyName);
  console.Tab(70);
  console.Print(console.DateText());
  console.EndLine();
  console.Print("WELLRUN CURVE PROGRAM ");
  console.Tab(80);
  console.EndLine();
  console.EndLine();
  console.Colour(12, 0);
  console.Print("(1) GET WELL FROM DATA FILE");
  console.Tab(68);
  console.Colour(14, 0);
  // The working file name stands at column 68, beside option 1.
  console.Print(state.WorkingFileName);
  console.EndLine();
  console.Colour(12, 0);
  for (const char* item : {"(2) LIST WELL DATA", "(3) DRAW WELLRUN CURVE", "(4) ADD DATA TO A WELL",
                           "(5) CREATE NEW WELL", "(6) CONFIGURE PROGRAM", "(7) EXIT PROGRAM"}) {
    console.PrintLine(item);
  }
  console.EndLine();
  console.EndLine();
  console.Colour(11, 0);
  console.Print("SELECTION: ");
  // One key is read, with no Enter needed, and Dispatch reads it from MenuKey.
  state.MenuKey = console.WaitKey();
}

void Dispatch(Console& console, ProgramState& state) {
  const std::string& key = state.MenuKey;
  if (key == "1") {
    // PickWell's choice goes straight to LoadWell.
    const std::string picked = PickWell(console, state);
    LoadWell(console, state, picked);
  } else if (key == "2") {
    ListWell(console, state);
  } else if (key == "3") {
    DrawCurve(console, state);
  } else if (key == "4") {
    EnterData(console, state);
  } else if (key == "5") {
    CreateWell(console, state);
  } else if (key == "6") {
    ConfigurationScreen(console, state);
  } else if (key == "7") {
    console.Cls();
    // Throwing is the only way out, because StartProgram's menu loop has no exit of its own.
    throw ProgramEnd{0};
  }
  // Any other key: nothing; the menu is drawn again.
}

}  // namespace wellrun
