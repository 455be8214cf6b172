/*
 * Reads well files, whose records are each one line of five items: a date text followed by
 * pressure, gas, oil and water. ReadRecords fills content.rows from row 1 upward, skips empty
 * lines and raises maxReading as each record is taken. It fails past MaxRows records or when a
 * line holds more than one record. The public readers differ only in where the bytes come from: a
 * named byte source, raw bytes, or a host file found by name or path, whose identity is recorded.
 * WellRecordLine writes one record in the same item order.
 */
#include "model/WellFile.h"

#include "base/Failure.h"
#include "files/FileReader.h"
#include "files/HostFile.h"
#include "formats/FileItemReader.h"
#include "formats/RecordWriter.h"

namespace wellrun {

namespace {

constexpr int ItemsPerRecord = 5;

// "NAME line L" for a line of the file.
std::string AtLine(const FileItemReader& reader, int line) {
  return (reader.Name().empty() ? "" : reader.Name() + " ") + "line " + std::to_string(line);
}

// The reading's position in the record (1 to 4 after the date) and the record's size go to
// RequireItem before the number is read.
float ReadReading(FileItemReader& reader, int itemsRead) {
  reader.RequireItem(itemsRead, ItemsPerRecord);
  return reader.ReadNumber();
}

void ReadRecords(FileItemReader& reader, WellFileContent& content) {
  // Rows are numbered from 1, so row 0 of content.rows is not filled here.
  int row = 1;
  content.maxReading = 0;
  for (;;) {
    reader.SkipEmptyLines();
    if (reader.AtEnd()) break;
    // The limit is checked only once another record is known to follow, so a file of exactly
    // MaxRows records reads whole.
    if (row > MaxRows) {
      const std::string name = reader.Name().empty() ? "the file" : reader.Name();
      throw Failure{FailureCode::SubscriptOutOfRange,
                    name + ": more than 2001 records (a well holds at most 2001)"};
    }
    WellRecord& record = content.rows[row];
    record.date = reader.ReadText();
    // Taken right after the date, before the readings move the reader on, so the error can name
    // the line where a quote opened.
    const bool dateSpansLines = reader.QuoteSpannedLines();
    const int dateLine = reader.Line();
    record.pressure = ReadReading(reader, 1);
    record.gas = ReadReading(reader, 2);
    record.oil = ReadReading(reader, 3);
    record.water = ReadReading(reader, 4);
    // A record ends with its line; a "," after the water reading means more
    // items on the line (a column the program does not have).
    if (!reader.EndedLine() && !reader.AtEnd()) {
      throw Failure{FailureCode::TypeMismatch,
                    AtLine(reader, reader.Line()) + ", item " +
                        std::to_string(reader.ItemOnLine() + 1) +
                        (reader.ItemOnLine() >= ItemsPerRecord
                             ? ": more than 5 items (date, pressure, gas, oil, water)"
                             : ": the next record begins on the same line") +
                        (dateSpansLines ? "; the quote opened on line " + std::to_string(dateLine) +
                                              " closes only on this line"
                                        : std::string())};
    }
    // maxReading was reset to 0 before the loop, so it covers only this file's records.
    RaiseMaxReading(content.maxReading, record);
    ++row;
  }
  // row is one past the last filled row: for example, three records leave row at 4 and recordCount
  // at 3.
  content.recordCount = static_cast<float>(row - 1);
}

}  // namespace

std::string WellRecordLine(const WellRecord& record) {
  RecordWriter line;
  line.Text(record.date)
      .Number(record.pressure)
      .Number(record.gas)
      .Number(record.oil)
      .Number(record.water);
  return line.Line();
}

void ReadWellRecords(ByteSource& source, const std::string& name, WellFileContent& content) {
  FileItemReader reader(source, name);
  ReadRecords(reader, content);
}

void ReadWellRecords(std::string_view bytes, WellFileContent& content) {
  FileItemReader reader(bytes);
  ReadRecords(reader, content);
}

namespace {

// A read never writes: an append journal beside the file is left to those
// that change it (see SettleInterruptedAppend) and to the interactive load.
void ReadHostWellFile(const HostFile& hostFile, WellFileContent& content) {
  FileReader file(hostFile);
  // The identity is taken from the opened file before its records are read.
  content.identity = file.Identity();
  ReadWellRecords(file, file.Shown(), content);
}

}  // namespace

void ReadWellFile(const FileName& named, WellFileContent& content) {
  ReadHostWellFile(FindHostFile(named), content);
}

void ReadWellFileAt(const std::string& hostPath, WellFileContent& content) {
  ReadHostWellFile(HostFileAt(hostPath), content);
}

}  // namespace wellrun
