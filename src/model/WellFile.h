// The well file: one quoted, comma-separated record per reading, CR LF line
// ends, read back by item (a record may span lines) while the file is read,
// so an endless or huge file stops at the first record too many.
#pragma once

#include <string>
#include <string_view>

#include "base/ByteSource.h"
#include "files/FileIdentity.h"
#include "files/HostFile.h"
#include "model/WellTable.h"

namespace wellrun {

// One record line: "date",pressure,gas,oil,water CR LF.
std::string WellRecordLine(const WellRecord& record);

// The rows of a well file read into a table of their own.
struct WellFileContent {
  WellTable rows;
  float recordCount = 0;
  float maxReading = 0;
  FileIdentity identity;  // which file was read (unknown for bytes in memory)
};

// Reads every record: date, pressure, gas, oil and water. Line ends are CR
// LF, CR or LF; empty lines between records and at the end are skipped; a
// record may continue on the next line. Failures, each with a detail naming
// the file (`name`), line and item: 62 when the last record lacks items, 9
// for a record beyond MaxRows, 13 for a number item without a number (a
// spreadsheet's header row) or more than five items on a line (an extra
// column), 6 for a reading beyond single precision.
void ReadWellRecords(ByteSource& source, const std::string& name, WellFileContent& content);
void ReadWellRecords(std::string_view bytes, WellFileContent& content);

// Reads the well file fileName (one 8.3 name) in directory (as the program
// shows it: "\" between names, empty for the current directory). Only a
// regular file is read, and nothing is written: the file is read as it
// stands, whatever append journal stands beside it.
void ReadWellFile(const FileName& file, WellFileContent& content);

// Reads the well file at a path as the host names it (a path given on the
// command line).
void ReadWellFileAt(const std::string& hostPath, WellFileContent& content);

}  // namespace wellrun
