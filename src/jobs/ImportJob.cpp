#include "jobs/ImportJob.h"

#include <optional>

#include "base/Ascii.h"
#include "base/Failure.h"
#include "exports/SpreadsheetColumns.h"
#include "exports/SpreadsheetText.h"
#include "exports/SpreadsheetValues.h"
#include "files/Backups.h"
#include "files/HostFiles.h"
#include "files/ShortFileName.h"
#include "model/WellFile.h"

namespace wellrun {

namespace {

// One row taken: its date (turned into text once the form is known) and
// readings.
struct TakenRow {
  SheetDate date;
  WellRecord record;
};

std::string Quoted(std::string_view field) { return "\"" + std::string(field) + "\""; }

// The row's items in the map's columns, or why it cannot be taken.
std::optional<TakenRow> TakeRow(const SheetLine& line, const ColumnMap& map, char delimiter,
                                std::string& problem) {
  if (!line.problem.empty()) {
    problem = line.problem;
    return std::nullopt;
  }
  const std::size_t count = line.fields.size();
  std::size_t needed = 0;
  for (const std::size_t column : map.column) needed = std::max(needed, column + 1);
  if (map.exactWidth ? count != map.width : count < needed) {
    problem = std::to_string(count) + (count == 1 ? " item" : " items") + "; expected " +
              (map.exactWidth ? "" : "at least ") +
              std::to_string(map.exactWidth ? map.width : needed) +
              (map.exactWidth ? " (date, pressure, gas, oil, water; a header row or --columns "
                                "names other columns)"
                              : "");
    return std::nullopt;
  }
  TakenRow row;
  const std::string& dateField = line.fields[map.Of(WellItem::Date)];
  const std::optional<SheetDate> date = ReadSheetDate(dateField);
  if (!date) {
    problem = "date " + Quoted(dateField) +
              " is no date of the forms M/D/YYYY, YYYY-MM-DD, YYYY-MM or M/YYYY";
    return std::nullopt;
  }
  row.date = *date;
  float* readings[] = {&row.record.pressure, &row.record.gas, &row.record.oil, &row.record.water};
  for (std::size_t i = 0; i < 4; ++i) {
    const auto item = static_cast<WellItem>(i + 1);
    const std::string& field = line.fields[map.Of(item)];
    const std::string name(WellItemNames[i + 1]);
    if (field.empty()) {
      problem = name + " is empty";
      return std::nullopt;
    }
    std::string why;
    const std::optional<float> value = ReadSheetNumber(field, delimiter, why);
    if (!value) {
      problem = name + " " + Quoted(field) + " " + why;
      return std::nullopt;
    }
    *readings[i] = *value;
  }
  return row;
}

// The output path split into its directory (as the file layer takes it) and
// its file name, which must be an 8.3 name ending in .TXT so that the well
// picker lists it. Returns what is wrong, empty when it is good.
std::string SplitOutput(const std::string& output, std::string& directory, std::string& name) {
  const std::size_t slash = output.rfind('/');
  directory = slash == std::string::npos ? std::string() : output.substr(0, slash + 1);
  name = slash == std::string::npos ? output : output.substr(slash + 1);
  const std::optional<ShortName> shortName = SplitShortName(name);
  if (!shortName || UpperCase(shortName->extension) != "TXT") {
    return "the well file must have an 8.3 name ending in .TXT (such as WELL7.TXT), so that the "
           "well picker lists it: " +
           output;
  }
  return {};
}

}  // namespace

ImportedWell ImportSpreadsheet(std::string_view bytes, const ImportJobRequest& request) {
  ImportedWell well;
  const Sheet sheet = ReadSheet(bytes);
  ColumnMap map;
  std::size_t first = 0;
  if (!request.columns.empty()) {
    well.problem = MapByList(request.columns, map);
    if (!well.problem.empty()) {
      well.problem = "--columns: " + well.problem;
      return well;
    }
  }
  if (!sheet.lines.empty() && sheet.lines.front().problem.empty() &&
      IsHeaderRow(sheet.lines.front().fields, sheet.delimiter)) {
    first = 1;
    if (request.columns.empty()) {
      const std::string problem = MapByHeader(sheet.lines.front().fields, map);
      if (!problem.empty()) {
        well.problem = "line " + std::to_string(sheet.lines.front().number) + ": " + problem;
        return well;
      }
    }
  }

  std::vector<TakenRow> rows;
  rows.reserve(sheet.lines.size());
  for (std::size_t i = first; i < sheet.lines.size(); ++i) {
    std::string problem;
    if (std::optional<TakenRow> row = TakeRow(sheet.lines[i], map, sheet.delimiter, problem)) {
      rows.push_back(std::move(*row));
    } else {
      well.badRows.push_back("line " + std::to_string(sheet.lines[i].number) + ": " + problem);
    }
  }
  if (rows.empty() && well.badRows.empty()) {
    well.problem = "no readings in the file";
    return well;
  }
  if (rows.size() > static_cast<std::size_t>(MaxRows)) {
    well.problem =
        std::to_string(rows.size()) + " readings; a well holds at most " + std::to_string(MaxRows);
    return well;
  }

  // The monthly form when no date needs a day other than the first.
  well.monthly = std::all_of(rows.begin(), rows.end(),
                             [](const TakenRow& row) { return IsMonthlyDate(row.date); });
  for (TakenRow& row : rows) {
    row.record.date = ProgramDateText(row.date, well.monthly);
    well.content += WellRecordLine(row.record);
  }
  well.readings = rows.size();
  return well;
}

std::vector<JobOption> ImportJobOptions(ImportJobRequest& request) {
  return {
      {"--output", "-o", "FILE", "the well file to write: an 8.3 name ending in .TXT", "",
       [&request](std::string_view value) {
         request.output = std::string(value);
         return std::string();
       }},
      {"--columns", "", "LIST",
       "what each column holds, in order: date, pressure, gas, oil, water, or - to leave one out",
       "by the header row's names, else date,pressure,gas,oil,water",
       [&request](std::string_view value) {
         request.columns = std::string(value);
         return std::string();
       }},
      {"--skip-bad", "", "", "leave out the rows that cannot be taken and write the others", "",
       [&request](std::string_view) {
         request.skipBad = true;
         return std::string();
       }},
  };
}

int RunImportJob(const std::vector<std::string>& arguments, const JobStreams& streams) {
  ImportJobRequest request;
  const std::vector<JobOption> options = ImportJobOptions(request);
  const ParsedArguments parsed = ParseJobArguments(options, arguments);
  std::string problem = parsed.error;
  if (problem.empty() && parsed.operands.size() != 1) problem = "give one spreadsheet file";
  if (problem.empty() && request.output.empty()) problem = "give the well file to write with -o";
  std::string directory;
  std::string name;
  if (problem.empty()) problem = SplitOutput(request.output, directory, name);
  if (!problem.empty()) {
    SayMessage(streams, problem + " (see: wellrun help import)");
    return JobStatus::Usage;
  }
  const std::string& input = parsed.operands.front();

  try {
    const ImportedWell well = ImportSpreadsheet(ReadHostFile(input), request);
    for (const std::string& bad : well.badRows) SayMessage(streams, input + ": " + bad);
    if (!well.problem.empty()) {
      SayMessage(streams, input + ": " + well.problem + "; nothing written");
      return JobStatus::Failed;
    }
    if (!well.badRows.empty() && !request.skipBad) {
      SayMessage(streams, input + ": " + std::to_string(well.badRows.size()) +
                              (well.badRows.size() == 1 ? " row" : " rows") +
                              " cannot be taken; nothing written (--skip-bad writes the others)");
      return JobStatus::Failed;
    }
    if (well.readings == 0) {
      SayMessage(streams, input + ": no row can be taken; nothing written");
      return JobStatus::Failed;
    }
    const Replacement replaced = ReplaceKeepingBackup(directory, name, well.content);
    if (!replaced.backupName.empty()) {
      SayMessage(streams, request.output + " existed; its history is kept as " + directory +
                              replaced.backupName);
    }
    std::string done = "imported " + std::to_string(well.readings) +
                       (well.readings == 1 ? " reading" : " readings") + " (" +
                       (well.monthly ? "monthly" : "daily") + " dates) into " + request.output;
    if (!well.badRows.empty()) {
      done += "; left out " + std::to_string(well.badRows.size()) +
              (well.badRows.size() == 1 ? " row" : " rows");
    }
    SayMessage(streams, done);
  } catch (const Failure& failure) {
    SayMessage(streams, FailureText(failure));
    return JobStatus::Failed;
  }
  return JobStatus::Done;
}

}  // namespace wellrun
