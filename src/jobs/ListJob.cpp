#include "jobs/ListJob.h"

#include <memory>

#include "base/Failure.h"
#include "base/Rounding.h"
#include "console/Console.h"
#include "console/Printout.h"
#include "formats/CsvCell.h"
#include "formats/RecordWriter.h"
#include "headless/HeadlessFrontend.h"
#include "jobs/JobWell.h"
#include "jobs/OptionValues.h"
#include "reports/ListWell.h"

namespace wellrun {

namespace {

// A date text as a spreadsheet cell: its control bytes written as the
// printer writes them, and an apostrophe before a text a spreadsheet would
// run as a formula (one that starts with =, +, - or @), as spreadsheet
// exports do, so a well file cannot make a spreadsheet run anything.
std::string DateCell(std::string_view date) {
  std::string cell(date);
  for (char& c : cell) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = PrintedControlByte;
  }
  if (RunsAsFormula(cell)) cell.insert(0, 1, '\'');
  return cell;
}

}  // namespace

std::string ListingCsv(const ProgramState& state) {
  std::string csv = "date,pressure,gas,oil,water,gor\r\n";
  const int count = ToWhole(state.RecordCount);
  for (int row = 1; row <= count; ++row) {
    const WellRecord& record = state.WellTable[row];
    RecordWriter line;
    line.Text(DateCell(record.date))
        .Number(record.pressure)
        .Number(record.gas)
        .Number(record.oil)
        .Number(record.water)
        .Number(Gor(record));
    csv += line.Line();
  }
  return csv;
}

std::vector<JobOption> ListJobOptions(ListJobRequest& request) {
  return {
      {"--csv", "", "", "one CSV row per reading, with a header and no totals, for spreadsheets",
       "",
       [&request](std::string_view) {
         request.csv = true;
         return std::string();
       }},
      {"--date", "", "MM-DD-YYYY", "the date in the listing's header", "today",
       [&request](std::string_view value) -> std::string {
         if (!IsDateText(value)) return "expected a date MM-DD-YYYY";
         request.date = std::string(value);
         return {};
       }},
  };
}

int RunListJob(const std::vector<std::string>& arguments, const JobStreams& streams) {
  ListJobRequest request;
  const std::vector<JobOption> options = ListJobOptions(request);
  const ParsedArguments parsed = ParseJobArguments(options, arguments);
  std::string problem = parsed.error;
  if (problem.empty() && parsed.operands.size() != 1) problem = "give one well file";
  if (!problem.empty()) {
    return SayUsage(streams, "list", problem);
  }
  const std::string& well = parsed.operands.front();
  std::unique_ptr<ProgramState> state;
  try {
    state = StateOfWellAt(well);
  } catch (const Failure& failure) {
    SayMessage(streams, AboutFile(well, FailureText(failure)));
    return JobStatus::Failed;
  }
  // A failure to write the results is the job's own (see RunJob).
  if (request.csv) {
    WriteResults(streams, ListingCsv(*state));
  } else {
    HeadlessFrontend frontend;
    const Console console(frontend);
    Printout printer(Printout::ToDescriptor{streams.out});
    PrintListing(printer, *state, request.date.empty() ? console.DateText() : request.date);
  }
  return JobStatus::Done;
}

}  // namespace wellrun
