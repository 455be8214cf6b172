#include "console/Failure.h"
#include "graphs/GraphDialogue.h"
#include "reports/ListWell.h"
#include "shell/Shell.h"
#include "welldata/WellData.h"

namespace wellrun {

void MainMenu(Console& console, ProgramState& state) {
  console.Cls();
  console.Color(15, 4);
  console.Print(state.Configuration.CompanyName);
  console.Tab(70);
  console.Print(console.DateText());
  console.EndLine();
  console.Print("WELLRUN CURVE PROGRAM ");
  console.Tab(80);
  console.EndLine();
  console.EndLine();
  console.Color(12, 0);
  console.Print("(1) GET WELL FROM DATA FILE");
  console.Tab(68);
  console.Color(14, 0);
  console.Print(state.WorkingFileName);
  console.EndLine();
  console.Color(12, 0);
  for (const char* item : {"(2) LIST WELL DATA", "(3) DRAW WELLRUN CURVE", "(4) ADD DATA TO A WELL",
                           "(5) CREATE NEW WELL", "(6) CONFIGURE PROGRAM", "(7) EXIT PROGRAM"}) {
    console.PrintLine(item);
  }
  console.EndLine();
  console.EndLine();
  console.Color(11, 0);
  console.Print("SELECTION: ");
  state.MenuKey = console.WaitKey();
}

void Dispatch(Console& console, ProgramState& state) {
  const std::string& key = state.MenuKey;
  if (key == "1") {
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
    throw ProgramEnd{0};
  }
  // Any other key: nothing; the menu is drawn again.
}

}  // namespace wellrun
