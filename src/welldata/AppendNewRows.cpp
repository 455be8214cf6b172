#include "welldata/AppendNewRows.h"

#include <string>

#include "base/Rounding.h"
#include "console/Console.h"
#include "files/HostFiles.h"
#include "model/ProgramState.h"
#include "model/WellFile.h"
#include "welldata/FileNotice.h"

namespace wellrun {

void AppendNewRows(Console& console, ProgramState& state) {
  console.Cls();
  console.Print("NOW APPENDING FILE:    ");
  console.Print(state.WorkingFileName);
  console.EndLine();

  const int firstRow = ToWhole(state.RecordCount) + 1;
  const int lastRow = ToWhole(state.LastNewRow);
  std::string records;
  for (int row = firstRow; row <= lastRow; ++row) records += WellRecordLine(state.WellTable[row]);
  // The rows go to the file in one append that either adds them all or none;
  // the echo then shows what the file received. A file another copy of the
  // program has since replaced under the same name gets none of them. Rows
  // that could not be saved wait in the table for the next save.
  state.LastUnsavedRow = state.LastNewRow;
  const Appended appended =
      AppendRecords({.directory = state.Configuration.WellPath, .name = state.WorkingFileName},
                    records, state.WellFileOnDisk);
  state.WellFileOnDisk = appended.identity;
  state.LastUnsavedRow = 0;

  for (int row = firstRow; row <= lastRow; ++row) {
    const WellRecord& record = state.WellTable[row];
    console.Print(record.date);
    for (float reading : {record.pressure, record.gas, record.oil, record.water}) {
      console.Zone();
      console.PrintNumber(reading);
    }
    console.EndLine();
  }
  ShowFileNotice(console, appended.notice);
}

}  // namespace wellrun
