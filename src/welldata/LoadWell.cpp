#include "welldata/LoadWell.h"

#include <memory>

#include "console/Console.h"
#include "files/AppendJournal.h"
#include "model/ProgramState.h"
#include "model/WellFile.h"
#include "welldata/FileNotice.h"

namespace wellrun {

void LoadWell(Console& console, ProgramState& state, const std::string& fileName) {
  console.Cls();
  console.PrintLine("NOW LOADING FILE:  " + fileName);

  // The file is read into a table of its own and taken over only once it has
  // been read whole, so a file that fails part-way leaves the current well
  // exactly as it was.
  // An append cut short (its journal beside the well) is undone first, and
  // the screen says so; a journal that does not fit the well is set aside.
  ShowFileNotice(console, SettleInterruptedAppend(
                              {.directory = state.Configuration.WellPath, .name = fileName})
                              .notice);
  auto content = std::make_unique<WellFileContent>();
  ReadWellFile({.directory = state.Configuration.WellPath, .name = fileName}, *content);

  // The rows after the well's own are cleared: rows of an earlier, longer
  // well must not reach a chart's forecast range.
  const int count = static_cast<int>(content->recordCount);
  for (int row = 1; row <= MaxRows; ++row) {
    state.WellTable[row] = row <= count ? std::move(content->rows[row]) : WellRecord{};
  }
  state.WorkingFileName = fileName;
  state.WellFileOnDisk = content->identity;
  state.LastUnsavedRow = 0;
  state.RecordCount = content->recordCount;
  state.MaxReading = content->maxReading;
  ShowWholeWell(state);
}

}  // namespace wellrun
