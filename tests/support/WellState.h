// A well file's bytes taken into a program state the way a load takes them,
// without the console or the disk: for tests of one operation on a well.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/ProgramState.h"
#include "model/WellFile.h"

namespace wellrun::testing {

inline void TakeWell(ProgramState& state, std::string_view bytes,
                     std::string fileName = "WELL1.TXT") {
  auto content = std::make_unique<WellFileContent>();
  ReadWellRecords(bytes, *content);
  const int count = static_cast<int>(content->recordCount);
  for (int row = 1; row <= count; ++row) state.WellTable[row] = std::move(content->rows[row]);
  state.WorkingFileName = std::move(fileName);
  state.RecordCount = content->recordCount;
  state.MaxReading = content->maxReading;
  ShowWholeWell(state);
}

}  // namespace wellrun::testing
