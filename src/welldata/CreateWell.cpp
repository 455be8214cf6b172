#include "welldata/CreateWell.h"

#include <string>
#include <utility>

#include "base/Ascii.h"
#include "console/Console.h"
#include "files/HostFiles.h"
#include "model/ProgramState.h"
#include "model/WellFile.h"
#include "welldata/EnterData.h"

namespace wellrun {

namespace {

// The typed name upper-cased, with ".TXT" after it unless it already ends so
// (WELL1.DAT becomes WELL1.DAT.TXT). The file layer decides whether the
// result is a name it can use.
std::string WellFileNameFor(std::string_view typed) {
  std::string name = UpperCase(typed);
  if (!name.ends_with(".TXT")) name += ".TXT";
  return name;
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
    console.Colour(15);
    fileName = WellFileNameFor(console.InputText("NAME OF NEW WELL FILE"));
    console.Cls();
    console.PrintLine(fileName);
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

  // A file of that name already holds a well history: it is kept as
  // <base>.BAK before the new well replaces it.
  const std::string& wellPath = state.Configuration.WellPath;
  KeepBackup(wellPath, fileName);
  ReplaceFile(wellPath, fileName, WellRecordLine(first));

  float maxReading = 0;
  RaiseMaxReading(maxReading, first);
  state.WellTable[1] = std::move(first);
  state.WorkingFileName = fileName;
  state.MaxReading = maxReading;
  state.RecordCount = 1;

  EnterData(console, state);
}

}  // namespace wellrun
