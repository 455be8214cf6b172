#include "model/WellFile.h"

#include "files/HostFiles.h"
#include "formats/FileItemReader.h"
#include "formats/RecordWriter.h"

namespace wellrun {

std::string WellRecordLine(const WellRecord& record) {
  RecordWriter line;
  line.Text(record.date)
      .Number(record.pressure)
      .Number(record.gas)
      .Number(record.oil)
      .Number(record.water);
  return line.Line();
}

void ReadWellRecords(std::string_view bytes, WellFileContent& content) {
  FileItemReader reader(bytes);
  int row = 1;
  content.maxReading = 0;
  while (!reader.AtEnd()) {
    WellRecord& record = content.rows[row];  // failure 9 beyond MaxRows
    record.date = reader.ReadText();
    record.pressure = reader.ReadNumber();
    record.gas = reader.ReadNumber();
    record.oil = reader.ReadNumber();
    record.water = reader.ReadNumber();
    RaiseMaxReading(content.maxReading, record);
    ++row;
  }
  content.recordCount = static_cast<float>(row - 1);
}

void ReadWellFile(std::string_view directory, std::string_view fileName, WellFileContent& content) {
  ReadWellRecords(ReadWholeFile(directory, fileName), content);
}

void ReadWellFileAt(const std::string& hostPath, WellFileContent& content) {
  ReadWellRecords(ReadHostFile(hostPath), content);
}

}  // namespace wellrun
