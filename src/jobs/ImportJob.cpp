/*
 * Runs the import job. It first checks that the options name exactly one output form: one well
 * file through -o, or one file per well through --well-column together with --out-dir. ImportSheet
 * reads the export through a callback that may open it more than once, and ExportFile records the
 * file's identity at each opening so that a file replaced between passes stops the job. Bad rows
 * stop the job unless --skip-bad is given. Wells without readings are dropped, and for many wells,
 * wells without production are named and not written. One well is replaced in place with a backup
 * kept. Many wells are written in parallel and listed in MANIFEST.CSV only when every one of them
 * was written.
 */
#include "jobs/ImportJob.h"

#include <array>
#include <filesystem>
#include <optional>

#include "base/Ascii.h"
#include "base/EscapedText.h"
#include "base/Failure.h"
#include "files/Backups.h"
#include "files/FileReader.h"
#include "files/HostPath.h"
#include "files/ShortFileName.h"
#include "formats/CsvCell.h"
#include "imports/SheetImport.h"
#include "imports/WellFileNames.h"
#include "jobs/OptionMakers.h"
#include "jobs/OptionValues.h"
#include "jobs/ParallelTasks.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 2> OrderWords = {"dmy", "mdy"};
constexpr std::array<std::string_view, 2> MarkWords = {"point", "comma"};
constexpr std::array<std::string_view, 2> UnitWords = {"field", "metric"};
// The manifest is written into --out-dir beside the well files.
constexpr std::string_view ManifestName = "MANIFEST.CSV";

// The output path split into its directory (as the file layer takes it) and
// its file name, which must be an 8.3 name ending in .TXT so that the well
// picker lists it. Returns what is wrong, empty when it is good.
std::string SplitOutput(const std::string& output, std::string& directory, std::string& name) {
  const HostPathParts parts = SplitHostPath(output);
  directory = parts.directory;
  name = parts.name;
  const std::optional<ShortName> shortName = SplitShortName(name);
  // SplitShortName fails on a name that is not 8.3. The extension is compared upper-cased, so
  // well7.txt passes as well as WELL7.TXT.
  if (!shortName || UpperCase(shortName->extension) != "TXT") {
    return "the well file must have an 8.3 name ending in .TXT (such as WELL7.TXT), so that the "
           "well picker lists it: " +
           output;
  }
  return {};
}

// Makes an option whose words map by position to the two choices: the n-th word sets choices[n].
// For example, --date-order mdy matches word 1 and sets DateOrder::MonthFirst. words is captured
// as a span, so the array it views must outlive the option; the constexpr arrays here do.
template <typename Choice>
JobOption ChoiceOption(std::string name, std::string help, std::string byDefault,
                       std::span<const std::string_view> words, std::array<Choice, 2> choices,
                       Choice& choice) {
  return {std::move(name),
          "",
          Choices(words),
          std::move(help),
          std::move(byDefault),
          [words, choices, &choice](std::string_view value) -> std::string {
            const std::optional<std::size_t> word = OneOf(value, words);
            if (!word) return "expected one of " + Choices(words);
            choice = choices[*word];
            return {};
          }};
}

std::string Plural(std::size_t count, const char* one, const char* many) {
  // For example, Plural(1, "row", "rows") gives "1 row" and Plural(3, "row", "rows") gives "3
  // rows".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// Opens the export for each pass and remembers which file each pass read.
struct ExportFile {
  std::string path;
  std::vector<FileIdentity> identities;

  // Each call appends the identity of the file it opened, so identities holds one entry per pass,
  // in order.
  std::unique_ptr<ByteSource> Open() {
    auto reader = std::make_unique<FileReader>(HostFileAt(path));
    identities.push_back(reader->Identity());
    return reader;
  }
};

std::string WellsSaid(const std::vector<const ImportedWell*>& wells) {
  bool monthly = true;
  // monthly stays true only when every well's dates are monthly; a mix adds nothing about the
  // dates.
  for (const ImportedWell* well : wells) monthly = monthly && well->bytes.monthly;
  return Plural(wells.size(), "well", "wells") + (monthly ? " (monthly dates)" : "");
}

// The well files of many wells written into a directory (made when
// missing): all at the same time, so that their flushes to the disk overlap;
// then, when every one was written, the list of them.
struct WrittenWells {
  std::size_t count = 0;
  std::size_t backups = 0;
  std::string someBackup;             // one of the backups kept, by its path
  std::vector<std::string> failures;  // the failures of the wells not written
  std::vector<std::string> notices;   // what became of journals found beside them
  std::string manifest;               // the list's path
};

WrittenWells WriteWells(const std::string& outDir, const std::vector<const ImportedWell*>& wells) {
  std::error_code ignored;  // a directory that cannot be made fails each file with its reason
  std::filesystem::create_directories(outDir, ignored);
  std::string directory = outDir;
  // A trailing slash lets the directory be joined directly to file names, here and in the backup
  // and manifest paths said later.
  if (!directory.ends_with('/')) directory += '/';
  std::vector<std::string> names;
  for (const ImportedWell* well : wells) names.push_back(well->name);
  // files[i] is used as the file name of wells[i] and names[i] as its name, so all three lists
  // stay index for index.
  const std::vector<std::string> files = WellFileNames(names);
  // There is one slot per well, and each parallel task writes only the slots at its own index.
  std::vector<std::string> backups(wells.size());
  std::vector<std::string> failures(wells.size());
  std::vector<std::string> notices(wells.size());  // what became of a journal found beside one
  // A failure of one well is kept as that well's text, so the other wells are still written.
  RunInParallel(wells.size(), DefaultThreadCount(), [&](std::size_t i) {
    try {
      const Replacement replaced =
          ReplaceKeepingBackup({.directory = directory, .name = files[i], .hostDirectory = true},
                               wells[i]->bytes.content);
      backups[i] = replaced.backupName;
      notices[i] = replaced.notice;
    } catch (const Failure& failure) {
      failures[i] = FailureText(failure);
    } catch (const std::bad_alloc&) {
      // The file's name is put before the out-of-memory text to tell which well it concerns.
      failures[i] = files[i] + ": " + FailureText(Failure{FailureCode::OutOfMemory});
    }
  });
  WrittenWells written;
  // The manifest has CRLF line ends and one row per well that was written; failed wells get no
  // row.
  std::string manifest = "well,file,rows,first,last\r\n";
  for (std::size_t i = 0; i < wells.size(); ++i) {
    if (!notices[i].empty()) written.notices.push_back(std::move(notices[i]));
    if (!failures[i].empty()) {
      written.failures.push_back(std::move(failures[i]));
      continue;
    }
    ++written.count;
    if (!backups[i].empty()) {
      // backups counts every kept backup, but only the first one's path is kept, to be named as an
      // example.
      if (written.backups++ == 0) written.someBackup = directory + backups[i];
    }
    const WellFileBytes& bytes = wells[i]->bytes;
    manifest += CsvCell(names[i]) + "," + CsvCell(files[i]) + "," + std::to_string(bytes.readings) +
                "," + CsvCell(bytes.first) + "," + CsvCell(bytes.last) + "\r\n";
  }
  // The manifest is written only when every well was written. After any failure, an earlier
  // manifest in the directory is left as it was and written.manifest stays empty.
  if (written.failures.empty()) {
    const Replacement replaced = ReplaceKeepingBackup(
        {.directory = directory, .name = ManifestName, .hostDirectory = true}, manifest);
    if (!replaced.notice.empty()) written.notices.push_back(replaced.notice);
    written.manifest = directory + std::string(ManifestName);
  }
  return written;
}

}  // namespace

std::vector<JobOption> ImportJobOptions(ImportJobRequest& request) {
  // Every taker keeps a reference into the request, so the request must outlive the parse.
  return {
      TextOption("--output", "-o", "FILE", "the well file to write: an 8.3 name ending in .TXT", "",
                 request.output),
      TextOption("--well-column", "", "COLUMN",
                 "the column that names the wells (a header's name or a position from 1): one "
                 "well file each, in --out-dir",
                 "", request.columns.wellColumn),
      TextOption("--out-dir", "", "DIR",
                 "where the well files of --well-column go (made when missing), with " +
                     std::string(ManifestName) + " listing them",
                 "", request.outDir),
      TextOption("--columns", "", "LIST",
                 "the columns by hand: oil=NAME,gas=3,pressure=- (a name, a position from 1, or - "
                 "for none), or every column in order: date,-,pressure,gas,oil,water",
                 "by the header's words, else date,pressure,gas,oil,water",
                 request.columns.columns),
      FlagOption("--monthly", "one row per calendar month: volumes summed, pressure averaged",
                 request.monthly),
      FlagOption("--per-day", "volumes divided by their days: the wells hold daily rates",
                 request.perDay),
      {"--uptime", "", "COLUMN[:hours|:days]",
       "with --per-day, divide by the days on production this column holds", "calendar days",
       [&request](std::string_view value) -> std::string {
         std::string column(value);
         // Either suffix is cut off and sets uptimeHours: ":hours" sets it true and ":days" sets
         // it false. With neither suffix the field keeps its value. For example, "Uptime:hours"
         // gives the column "Uptime" counted in hours, and a bare ":days" leaves an empty column,
         // which is refused.
         for (const auto& [suffix, hours] :
              {std::pair{":hours", true}, std::pair{":days", false}}) {
           if (column.ends_with(suffix)) {
             column.resize(column.size() - std::string_view(suffix).size());
             request.uptimeHours = hours;
           }
         }
         if (column.empty()) return "expected a column";
         request.columns.uptime = column;
         return {};
       }},
      ChoiceOption("--date-order",
                   "day or month first in dates such as 4/7/14, when no day "
                   "above 12 shows it",
                   "month first, day first between dots", OrderWords,
                   std::array{DateOrder::DayFirst, DateOrder::MonthFirst}, request.dateOrder),
      ChoiceOption("--decimal",
                   "the decimal mark of numbers such as 1.234, when no number shows it",
                   "a point in files delimited by commas", MarkWords,
                   std::array{DecimalMark::Point, DecimalMark::Comma}, request.decimal),
      ChoiceOption("--units", "write field units (bbl, Mcf, psi) or metric ones (Sm3, bar)",
                   "the export's own", UnitWords, std::array{UnitSystem::Field, UnitSystem::Metric},
                   request.units),
      FlagOption("--skip-bad",
                 "leave out the rows that cannot be taken and write the others (status 1 when "
                 "more than 1 % of a stream's volume is left out)",
                 request.skipBad),
  };
}

int RunImportJob(const std::vector<std::string>& arguments, const JobStreams& streams) {
  ImportJobRequest request;
  const std::vector<JobOption> options = ImportJobOptions(request);
  const ParsedArguments parsed = ParseJobArguments(options, arguments);
  std::string problem = parsed.error;
  // many is true when either per-well option is given; the checks below then demand both of them
  // and refuse -o.
  const bool many = !request.outDir.empty() || !request.columns.wellColumn.empty();
  // Each check runs only while no earlier check has found a problem, so the first problem found is
  // the one reported.
  if (problem.empty() && parsed.operands.size() != 1) problem = "give one spreadsheet file";
  if (problem.empty() && !request.output.empty() && many) {
    problem = "-o names the one well file; --well-column and --out-dir write one per well";
  }
  if (problem.empty() && many && request.outDir.empty()) {
    problem = "--well-column writes one well file per well: give the directory with --out-dir";
  }
  if (problem.empty() && many && request.columns.wellColumn.empty()) {
    problem =
        "--out-dir takes one well file per well: give the column of the wells with "
        "--well-column";
  }
  if (problem.empty() && !many && request.output.empty()) {
    problem = "give the well file to write with -o (or --well-column and --out-dir for many wells)";
  }
  if (problem.empty() && !request.columns.uptime.empty() && !request.perDay) {
    problem = "--uptime divides by the days on production: give --per-day with it";
  }
  std::string directory;
  std::string name;
  // The 8.3 check applies only to the single well file; the per-well names come from
  // WellFileNames.
  if (problem.empty() && !many) problem = SplitOutput(request.output, directory, name);
  if (!problem.empty()) {
    return SayUsage(streams, "import", problem);
  }
  const std::string& input = parsed.operands.front();

  ExportFile file{input, {}};
  try {
    // ImportSheet gets a way to open the file rather than an open file, and it may call it once
    // per pass.
    const ImportOutcome outcome = ImportSheet([&file] { return file.Open(); }, request);
    for (const std::string& note : outcome.notes) SayMessage(streams, note);
    for (const std::string& line : outcome.bad.Lines()) SayMessage(streams, input + ": " + line);
    std::string stop = outcome.problem;
    // The identities are compared only when exactly two passes were made; if the two differ, the
    // file was replaced between them.
    if (stop.empty() && file.identities.size() == 2 && file.identities[0] != file.identities[1]) {
      stop = "the file was replaced while it was read";
    }
    // Bad rows stop the write unless --skip-bad is given; the lines reporting them have already
    // been said above.
    if (stop.empty() && outcome.bad.Rows() > 0 && !request.skipBad) {
      stop = Plural(outcome.bad.Rows(), "row", "rows") +
             " cannot be taken (--skip-bad writes the others)";
    }
    std::vector<const ImportedWell*> wells;
    std::vector<std::string> idle;
    for (const ImportedWell& well : outcome.wells) {
      // Wells with no readings are dropped silently. For many wells, wells not produced are named
      // below instead of being written; for one well, idle stays empty.
      if (well.bytes.readings == 0) continue;
      if (many && !well.produced) {
        idle.push_back(well.name);
      } else {
        wells.push_back(&well);
      }
    }
    if (!idle.empty()) {
      std::string list;
      // At most ten idle wells are named. For example, 13 idle wells give ten names followed by "
      // and 3 more".
      for (std::size_t i = 0; i < idle.size() && i < 10; ++i)
        list += (i ? ", " : "") + EscapedExcerpt(idle[i]);
      if (idle.size() > 10) list += " and " + std::to_string(idle.size() - 10) + " more";
      SayMessage(streams,
                 Plural(idle.size(), "well", "wells") + " without production not written: " + list);
    }
    // Any earlier stop takes precedence, and an import that leaves no well to write is a stop too.
    if (stop.empty() && wells.empty()) stop = "no row can be taken";
    // A stop writes nothing at all, not even the wells that could be taken.
    if (!stop.empty()) {
      SayMessage(streams, input + ": " + stop + "; nothing written");
      return JobStatus::Failed;
    }

    std::string done;
    if (!many) {
      // Only the first well kept is written to the -o file.
      const ImportedWell& well = *wells.front();
      const Replacement replaced = ReplaceKeepingBackup(
          {.directory = directory, .name = name, .hostDirectory = true}, well.bytes.content);
      if (!replaced.notice.empty()) SayMessage(streams, replaced.notice);
      if (!replaced.backupName.empty()) {
        SayMessage(streams, request.output + " existed; its history is kept as " + directory +
                                replaced.backupName);
      }
      done = "imported " + Plural(well.bytes.readings, "reading", "readings") + " (" +
             (well.bytes.monthly ? "monthly" : "daily") + " dates) into " + request.output;
    } else {
      const WrittenWells written = WriteWells(request.outDir, wells);
      for (const std::string& notice : written.notices) SayMessage(streams, notice);
      for (const std::string& failure : written.failures) SayMessage(streams, failure);
      // A single message stands for all the kept backups, naming one backup as an example.
      if (written.backups > 0) {
        SayMessage(streams, Plural(written.backups, "well file", "well files") +
                                " existed; their histories are kept as backups (such as " +
                                written.someBackup + ")");
      }
      // Any well that could not be written fails the job, after the count of the wells that were
      // written has been said.
      if (!written.failures.empty()) {
        SayMessage(streams, std::to_string(written.count) + " of " +
                                Plural(wells.size(), "well file", "well files") +
                                " written, and no " + std::string(ManifestName));
        return JobStatus::Failed;
      }
      done = "imported " + WellsSaid(wells) + " into " + request.outDir + ", listed in " +
             written.manifest;
    }
    // The rows left out are reported with their share of each stream.
    if (outcome.bad.Rows() > 0) {
      done += ", leaving out " + Plural(outcome.bad.Rows(), "row", "rows") + ": " +
              outcome.bad.SharesLeftOut(outcome.streams);
    }
    SayMessage(streams, done);
    // This check comes after the write, so the files stay written while the status is Failed when
    // a stream lost too much.
    const std::string tooMuch = outcome.bad.LeftOutTooMuch(outcome.streams);
    if (!tooMuch.empty()) {
      SayMessage(streams,
                 input + ": more than 1 % of " + tooMuch + " is left out (or could not be read)");
      return JobStatus::Failed;
    }
  } catch (const Failure& failure) {
    SayMessage(streams, FailureText(failure));
    return JobStatus::Failed;
  }
  return JobStatus::Done;
}

}  // namespace wellrun
