#include "welldata/LoadWell.h"

#include <memory>

#include "console/Console.h"
#include "files/HostFiles.h"
#include "model/ProgramState.h"
#include "model/WellFile.h"

namespace wellrun {

void LoadWell(Console& console, ProgramState& state, const std::string& fileName) {
  console.Cls();
  console.PrintLine("NOW LOADING FILE:  " + fileName);

  // The file is read into a table of its own and taken over only once it has
  // been read whole, so a file that fails part-way leaves the current well
  // exactly as it was.
  auto content = std::make_unique<WellFileContent>();
  ReadWellFile(state.Configuration.WellPath, fileName, *content);

  const int count = static_cast<int>(content->recordCount);
  for (int row = 1; row <= count; ++row) {
    state.WellTable[row] = std::move(content->rows[row]);
  }
  state.WorkingFileName = fileName;
  state.RecordCount = content->recordCount;
  state.MaxReading = content->maxReading;
  ShowWholeWell(state);
}

}  // namespace wellrun
