/*
 * Holds the table of jobs and the dispatch from the command line to one of them. RunJob ignores
 * SIGXFSZ and calls RunNamedJob, which looks at the first argument. It answers -h, --help,
 * --version and help itself; otherwise it finds the job by name and, unless the rest of the
 * arguments ask for help, passes them to that job's run function. A Failure thrown below,
 * including from WriteResults, is caught in RunJob and becomes one message and status Failed. The
 * program help lists the table in order, and each job's options help is built from the same option
 * function its run uses.
 */
#include "jobs/Jobs.h"

#include <csignal>
#include <string_view>

#include "jobs/ChartJob.h"
#include "jobs/FitJob.h"
#include "jobs/ImportJob.h"
#include "jobs/JobOptions.h"
#include "jobs/ListJob.h"
#include "jobs/PlotJob.h"
#include "jobs/ReportJob.h"

#ifndef WELLRUN_VERSION
// Used when the build defines no version, so VersionText prints "wellrun unknown".
#define WELLRUN_VERSION "unknown"
#endif

namespace wellrun {

namespace {

// The option function takes a request by reference because its take functions write into it. Here
// a default request serves only to build the table, and it is dropped once OptionsHelp has
// formatted it.
template <typename Request, std::vector<JobOption> (*Options)(Request&)>
std::string HelpOf() {
  Request request;
  return OptionsHelp(Options(request));
}

// The order here is the order of the program help's job list. FindJob returns the first entry with
// a name, so a later entry with the same name could never be run.
constexpr Job Jobs[] = {
    {"chart", "[options] WELL.TXT...", "draw the chart of one well or many as PNG images",
     "Draws the chart the interactive program draws for the same choices, pixel for\n"
     "pixel the image it keeps as WELLRUN.PNG, without the dialogue. Many wells are\n"
     "drawn at the same time, one per core; a bad well is reported and the others\n"
     "are drawn.\n",
     &HelpOf<ChartJobRequest, &ChartJobOptions>, &RunChartJob},
    {"list", "[options] WELL.TXT", "write the listing of a well to standard output",
     "Writes the listing of the well as the printer receives it (the P key of the\n"
     "listing), or with --csv one row per reading for a spreadsheet.\n",
     &HelpOf<ListJobRequest, &ListJobOptions>, &RunListJob},
    {"import", "[options] IN.csv -o WELLS/NAME.TXT | --well-column COLUMN --out-dir DIR",
     "turn a spreadsheet export into well files",
     "Reads a spreadsheet export (delimited by commas, semicolons or tabs, with or\n"
     "without a header row) and writes well files in the program's own format: one\n"
     "well with -o, or one file per well of --well-column into --out-dir, listed in\n"
     "MANIFEST.CSV. Columns are found by the words of the header (oil, gas, water,\n"
     "pressure, a date, with their units; injection never counts as production), dates\n"
     "in the forms exports write (07-Apr-14, Apr-14, 2014-04-07, 4/7/14, 7.4.2014,\n"
     "20140407, 2014-04, 4/2014, ...) and numbers with thousands separators and either\n"
     "decimal mark. The columns taken and how dates and numbers were read are said.\n"
     "Rows that cannot be taken are reported by reason; nothing is written unless all\n"
     "rows are good or --skip-bad is given. An existing well file is kept as a backup\n"
     "(NAME.BAK) first.\n",
     &HelpOf<ImportJobRequest, &ImportJobOptions>, &RunImportJob},
    {"fit", "[options] WELL.TXT...", "fit a decline curve to a well and forecast it",
     "Fits an Arps decline (exponential, hyperbolic or harmonic), a stretched\n"
     "exponential or Duong's curve, with a terminal decline, to one stream of the\n"
     "well by least squares on the logarithm of the rate (or robustly), each reading\n"
     "against the curve's exact average over its period, and forecasts it: the\n"
     "curve's parameters, the fit's quality, cumulative to date, remaining, EUR with\n"
     "its P90/P50/P10 range (a block bootstrap of the fit's residuals) and the time\n"
     "to the economic limit. Rows with zero production are left out and counted. A\n"
     "well that cannot be fitted (fewer than 3 good rows, no significant decline) is\n"
     "refused with the reason; outliers, a poor fit, a b the history does not pin\n"
     "down, a bound or a curve missing the history are flagged. Many wells are\n"
     "fitted at the same time with --csv, --json or --forecast-csv.\n",
     &HelpOf<FitJobRequest, &FitJobOptions>, &RunFitJob},
    {"plot", "[options] WELL.TXT...", "plot wells as PNG, SVG or PDF: rates, ratios, a field",
     "Draws plots that fit the data: rates (logarithmic unless --linear), cumulative\n"
     "volumes, rate against cumulative, gas-oil ratio and water cut, each well on its\n"
     "own; or many wells on one plot: one stream of each (--kind overlay), the\n"
     "field's sum (--kind field) or the type curve with its P10, P50 and P90 and an\n"
     "Arps decline fitted to the P50 (--kind type). Zero and missing readings are\n"
     "gaps. --fit draws a fitted decline over the history and the forecast. The\n"
     "output's extension chooses PNG, SVG or PDF; many wells are read at the same\n"
     "time, and a bad well is reported and left out.\n",
     &HelpOf<PlotJobRequest, &PlotJobOptions>, &RunPlotJob},
    {"report", "--html OUT [options] WELL.TXT...", "write the HTML report of a field",
     "Writes a folder that a browser opens from the disk, with no server and nothing\n"
     "fetched from elsewhere: OUT/index.html with the field plot and the type curve,\n"
     "a table of every well (rows, first and last date, cumulative oil, gas and\n"
     "water, last rate, decline model, EUR, flags) that sorts by any column and\n"
     "filters by name, and a section per well with its rate, cumulative and ratio\n"
     "plots (SVG files in OUT/plots) and its fit report. Wells are read, fitted and\n"
     "drawn at the same time; a bad well is named and left out.\n",
     &HelpOf<ReportJobRequest, &ReportJobOptions>, &RunReportJob},
};

// A linear scan with exact, case-sensitive comparison; nullptr when nothing matches, which every
// caller turns into a usage error.
const Job* FindJob(std::string_view name) {
  for (const Job& job : Jobs) {
    if (name == job.name) return &job;
  }
  return nullptr;
}

// The program-level counterpart of SayUsage: it points to the program's help instead of a job's
// and ends with the same status 2.
int Usage(const JobStreams& streams, const std::string& problem) {
  SayMessage(streams, problem + " (see: wellrun --help)");
  return JobStatus::Usage;
}

}  // namespace

std::span<const Job> JobTable() { return Jobs; }

std::string ProgramHelp() {
  std::string text =
      "Usage: wellrun                      the interactive program, in a terminal\n"
      "       wellrun JOB [options] ...    a job, without the dialogue\n"
      "       wellrun help JOB             the options of a job\n"
      "\n"
      "Keeps the production history of oil and gas wells and charts it.\n"
      "\n"
      "Jobs:\n";
  for (const Job& job : Jobs) {
    std::string name = job.name;
    // resize pads short names so the summaries line up, and it would cut a longer name. The
    // longest names here, import and report, have six letters, so each summary starts after at
    // least two blanks.
    name.resize(8, ' ');
    text += "  " + name + job.summary + "\n";
  }
  text +=
      "\n"
      "Options:\n"
      "  -h, --help    show this help and exit\n"
      "  --version     show the version and exit\n"
      "\n"
      "A job writes its results to files or standard output and its messages to standard\n"
      "error. Exit status: 0 done, 1 bad input or a failure, 2 wrong usage.\n";
  return text;
}

std::string VersionText() { return std::string("wellrun ") + WELLRUN_VERSION + "\n"; }

// The usage line, a blank line, the purpose (already ending in a newline), a blank line, then the
// options table, which optionsHelp rebuilds on each call.
std::string JobHelp(const Job& job) {
  return std::string("Usage: wellrun ") + job.name + " " + job.operands + "\n\n" + job.purpose +
         "\n" + job.optionsHelp();
}

namespace {

// The program's own words are checked before the job lookup, so no job can be reached by the names
// -h, --help, --version or help.
int RunNamedJob(std::span<const std::string> arguments, const JobStreams& streams) {
  if (arguments.empty()) return Usage(streams, "no job given");
  const std::string& first = arguments.front();
  if (first == "-h" || first == "--help") {
    WriteResults(streams, ProgramHelp());
    return JobStatus::Done;
  }
  if (first == "--version") {
    WriteResults(streams, VersionText());
    return JobStatus::Done;
  }
  // help alone prints the program help, and help JOB prints that job's help; a third word is a
  // usage error, as is a name no job has.
  if (first == "help") {
    if (arguments.size() == 1) {
      WriteResults(streams, ProgramHelp());
      return JobStatus::Done;
    }
    if (arguments.size() > 2) return Usage(streams, "help takes one job name");
    const Job* job = FindJob(arguments[1]);
    if (job == nullptr) return Usage(streams, "no job is called " + arguments[1]);
    WriteResults(streams, JobHelp(*job));
    return JobStatus::Done;
  }
  // A first argument that starts with '-' is reported as an option and anything else as a job
  // name. For example, --verbose gives "unknown option --verbose" and lst gives "no job is called
  // lst".
  const Job* job = FindJob(first);
  if (job == nullptr) {
    return Usage(streams,
                 (first.starts_with("-") ? "unknown option " : "no job is called ") + first);
  }
  const std::span<const std::string> rest = arguments.subspan(1);
  // AsksForHelp looks only before a "--", so in wellrun list -- -h the -h reaches the job as an
  // operand.
  if (AsksForHelp(rest)) {
    WriteResults(streams, JobHelp(*job));
    return JobStatus::Done;
  }
  // The job gets a copy of the arguments after its own name, and its return value is the exit
  // status.
  return job->run(std::vector<std::string>(rest.begin(), rest.end()), streams);
}

}  // namespace

// Every path out of the runner returns 0, 1 or 2: the job's own status, Done for help and version,
// Usage for a bad command line, or Failed for a caught Failure.
int RunJob(std::span<const std::string> arguments, const JobStreams& streams) {
  // A write beyond the file-size limit is a failure of the write (61), not
  // the end of the process.
  std::signal(SIGXFSZ, SIG_IGN);
  // The try also covers the help and version output, so a failed write of help text ends with
  // status 1, not 0. Exceptions other than Failure are not caught here.
  try {
    return RunNamedJob(arguments, streams);
  } catch (const Failure& failure) {
    // Results that could not be written, or a failure no job caught.
    SayMessage(streams, FailureText(failure));
    return JobStatus::Failed;
  }
}

}  // namespace wellrun
