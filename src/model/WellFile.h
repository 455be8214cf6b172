// The well file: one quoted, comma-separated record per reading, read back
// by item (a record may span lines), CR LF line ends.
#pragma once

#include <string>
#include <string_view>

#include "model/WellTable.h"

namespace wellrun {

// One record line: "date",pressure,gas,oil,water CR LF.
std::string WellRecordLine(const WellRecord& record);

// The rows of a well file read into a table of their own.
struct WellFileContent {
  WellTable rows;
  float recordCount = 0;
  float maxReading = 0;
};

// Reads every record of the file's bytes: failure 62 when the last record
// lacks items, failure 9 for a record beyond MaxRows.
void ReadWellRecords(std::string_view bytes, WellFileContent& content);

// Reads the well file fileName (one 8.3 name) in directory (as the program
// shows it: "\" between names, empty for the current directory).
void ReadWellFile(std::string_view directory, std::string_view fileName, WellFileContent& content);

// Reads the well file at a path as the host names it (a path given on the
// command line).
void ReadWellFileAt(const std::string& hostPath, WellFileContent& content);

}  // namespace wellrun
