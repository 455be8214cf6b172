#include "welldata/CreateWell.h"

#include <string>
#include <utility>

#include "base/Ascii.h"
#include "console/Console.h"
#include "files/Backups.h"
#include "files/HostFile.h"
#include "files/ShortFileName.h"
#include "model/ProgramState.h"
#include "model/WellFile.h"
#include "welldata/EnterData.h"

namespace wellrun {

namespace {

// Where the reason for a refused name is told: below the prompt, in a
// quieter colour than the form.
constexpr int NoticeColour = 7;
constexpr int FormColour = 15;
constexpr int AnnouncementColour = 14;

// The typed name upper-cased, with ".TXT" after it unless it already ends so
// (WELL1.DAT becomes WELL1.DAT.TXT).
std::string WellFileNameFor(std::string_view typed) {
  std::string name = UpperCase(typed);
  if (!name.ends_with(".TXT")) name += ".TXT";
  return name;
}

// Asks for the name until it is one the well directory can hold: a name
// that is not one 8.3 name (WELL1.DAT.TXT, a name with a blank or a
// separator) is refused at once, with the reason, before any reading is typed.
std::string AskWellFileName(Console& console) {
  for (;;) {
    console.Colour(FormColour);
    const std::string name = WellFileNameFor(console.InputText("NAME OF NEW WELL FILE"));
    const std::string problem = ShortNameProblem(name);
    if (problem.empty()) return name;
    console.Colour(NoticeColour);
    console.PrintLine(name + " is refused: " + problem);
  }
}

}  // namespace

void CreateWell(Console& console, ProgramState& state) {
  // The name and first reading stay in this form until the file holds them,
  // so a form given up, or a file that cannot be written, leaves the current
  // well exactly as it was.
  std::string fileName;
  WellRecord first;
  for (;;) {
    console.Cls();
    console.Colour(11);
    console.PrintLine("NEW WELL");
    console.EndLine();
    console.EndLine();
    fileName = AskWellFileName(console);
    // An existing well of that name is announced before its history is
    // kept and replaced (and a missing directory or backups that are all in
    // use end the form here, before any reading is typed).
    RequireDirectory(state.Configuration.WellPath);
    const std::string backup = BackupNameFor(state.Configuration.WellPath, fileName);
    console.Cls();
    console.PrintLine(fileName);
    if (!backup.empty()) {
      console.Colour(AnnouncementColour);
      console.Print(fileName + " exists; its history will be kept as " + backup);
      console.Colour(FormColour);
    }
    console.EndLine();
    console.EndLine();

    console.Colour(10);
    first = WellRecord{};
    first.date = console.LineInput("Starting Date (1/01/1988)  ");
    InputReadings(console, first, "Starting ");

    console.Colour(13);
    console.EndLine();
    console.EndLine();
    const std::string answer =
        UpperCase(console.InputText("<M> for Mistake, <C> to Continue, or <E> to Exit    ", false));
    if (answer == "M") continue;
    if (answer != "C") return;  // E, or any other answer
    break;
  }

  // A file of that name already holds a well history: it is kept as a
  // backup before the new well replaces it.
  const Replacement saved =
      ReplaceKeepingBackup(state.Configuration.WellPath, fileName, WellRecordLine(first));

  float maxReading = 0;
  RaiseMaxReading(maxReading, first);
  // The rows after the new well's first are cleared, as a load clears them.
  for (int row = 2; row <= MaxRows; ++row) state.WellTable[row] = WellRecord{};
  state.GraphSettings.ForecastDates.clear();
  state.WellTable[1] = std::move(first);
  state.WorkingFileName = fileName;
  state.WellFileOnDisk = saved.identity;
  state.MaxReading = maxReading;
  state.RecordCount = 1;

  EnterData(console, state);
}

}  // namespace wellrun
