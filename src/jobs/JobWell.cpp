#include "jobs/JobWell.h"

#include <memory>
#include <optional>

#include "base/Ascii.h"
#include "base/Failure.h"
#include "charts/TimeWindow.h"
#include "files/HostPath.h"
#include "files/ShortFileName.h"
#include "model/WellFile.h"

namespace wellrun {

namespace {

constexpr std::size_t PickerBaseWidth = 8;

}  // namespace

std::string ShownWellName(std::string_view path) {
  const std::string_view name = SplitHostPath(path).name;
  const std::optional<ShortName> shortName = SplitShortName(name);
  if (!shortName || shortName->extension.empty()) return std::string(name);
  std::string shown = UpperCase(shortName->base);
  shown.resize(PickerBaseWidth, ' ');
  return shown + "." + UpperCase(shortName->extension);
}

std::string WellBaseName(std::string_view path) {
  const std::string_view name = SplitHostPath(path).name;
  const std::size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot));
}

void LoadWellAt(ProgramState& state, const std::string& path) {
  auto content = std::make_unique<WellFileContent>();
  ReadWellFileAt(path, *content);
  // The fresh table holds the file's rows and nothing after them.
  state.WellTable = std::move(content->rows);
  state.RecordCount = content->recordCount;
  state.MaxReading = content->maxReading;
  state.WorkingFileName = ShownWellName(path);
  ShowWholeWell(state);
}

float RowOfDate(const ProgramState& state, const std::string& date, const char* option) {
  const std::optional<int> row = LastRowDated(state.WellTable, state.RecordCount, date);
  if (!row) {
    throw Failure{FailureCode::IllegalFunctionCall,
                  std::string(option) + " " + date + ": no reading has this date"};
  }
  return static_cast<float>(*row);
}

}  // namespace wellrun
