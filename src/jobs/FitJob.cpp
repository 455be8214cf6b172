/*
 * Runs the fit job. It parses the command line into a FitJobRequest, fits every named well file in
 * parallel, and writes the joined results to standard output or to a file that is replaced whole.
 * FitWell loads one well, narrows it to the --from/--to window through AnalyseLoadedWell, and
 * renders it in the one chosen form. A failure while loading or fitting becomes that well's
 * problem rather than stopping the other wells. RunFitJob joins the texts under a CSV header when
 * one applies, then says each well's problem and, for several wells, a count.
 */
#include "jobs/FitJob.h"

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>

#include "base/Failure.h"
#include "base/Rounding.h"
#include "charts/TimeWindow.h"
#include "decline/DeclineReport.h"
#include "files/HostFiles.h"
#include "jobs/DeclineFitOptions.h"
#include "jobs/JobWell.h"
#include "jobs/OptionMakers.h"
#include "jobs/OptionValues.h"
#include "jobs/WellsInParallel.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 3> StreamWords = {"gas", "oil", "water"};
// The position of a word here is cast straight to ForecastStep by --forecast-csv, so this order
// must follow that enum's order.
constexpr std::array<std::string_view, 2> StepWords = {"monthly", "yearly"};  // ForecastStep

// One well's result, as the job writes it.
struct FitOutcome {
  std::string text;     // the report, JSON object or CSV line
  std::string problem;  // why there is no fit; empty when there is one
};

// Failure and bad_alloc never leave this function; both become the outcome's problem. The CSV and
// JSON forms return a text even for an unfitted or failed well, so each well keeps its entry. The
// forecast CSV and the report return empty text when there is no fit.
FitOutcome FitWell(const FitJobRequest& request, const std::string& path) {
  const Stream stream = request.decline.stream;
  std::string problem;
  try {
    const std::unique_ptr<ProgramState> state = StateOfWellAt(path);
    const DeclineAnalysis analysis = AnalyseLoadedWell(*state, request);
    // The forms are tested in this order: CSV, forecast CSV, JSON, then the report. RunFitJob
    // allows at most one of the first three forms, so only one branch applies.
    if (request.csv) return {DeclineCsvLine(path, analysis), analysis.reason};
    if (request.forecastCsv) {
      if (analysis.verdict != FitVerdict::Fitted) return {"", analysis.reason};
      return {ForecastCsvLines(path, analysis, *request.forecastCsv), ""};
    }
    if (request.json) return {DeclineReportJson(path, analysis), analysis.reason};
    if (analysis.verdict != FitVerdict::Fitted) return {"", analysis.reason};
    return {DeclineReportText(path, analysis, request.table), ""};
  } catch (const Failure& failure) {
    problem = FailureText(failure);
  } catch (const std::bad_alloc&) {
    problem = FailureText(Failure{FailureCode::OutOfMemory});
  }
  // This is reached only after a caught failure. CSV and JSON still give the well a line or object
  // of its own that carries the problem.
  if (request.csv) return {DeclineCsvProblem(path, stream, problem), problem};
  if (request.json) return {DeclineJsonProblem(path, stream, problem), problem};
  return {"", problem};
}

}  // namespace

// Every taker keeps a reference into the request, so the request must outlive the parse. The
// vector's order is the help's order: the stream and the window, the fit's options, then the
// output's options.
std::vector<JobOption> FitJobOptions(FitJobRequest& request) {
  DeclineOptions& decline = request.decline;
  std::vector<JobOption> options = {
      WordOption("--stream", Choices(StreamWords), "the production fitted", "gas", StreamWords,
                 decline.stream),
      DateOption("--from", "fit from the first reading on or after this date (any form)",
                 "the first", request.from),
      DateOption("--to", "fit to the last reading on or before this date", "the last", request.to),
  };
  // The fit's own options after the window, then the output's.
  for (JobOption& option : DeclineFitOptions(decline)) options.push_back(std::move(option));
  std::vector<JobOption> more = {
      FlagOption("--table", "add the forecast year by year", request.table),
      FlagOption("--json", "the same as one JSON object per well, for other programs",
                 request.json),
      {"--forecast-csv", "", Choices(StepWords),
       "the forecast as CSV rows for economics: period end, rate, volume, cumulative, P90 and "
       "P10 rates",
       "",
       [&request](std::string_view value) -> std::string {
         // An unknown word leaves forecastCsv unset and fails the parse with the list of words.
         const std::optional<std::size_t> step = OneOf(value, StepWords);
         if (!step) return "expected one of " + Choices(StepWords);
         request.forecastCsv = static_cast<ForecastStep>(*step);
         return {};
       }},
      {"--output", "-o", "FILE", "write the results to FILE (replaced whole) instead",
       "standard output",
       [&request](std::string_view value) {
         // A second -o replaces the file name that an earlier one gave.
         request.output = std::string(value);
         return std::string();
       }},
      FlagOption("--csv",
                 "one CSV line per well (for a field): name, stream, model, the curve's "
                 "parameters, cumulative, remaining, EUR with its P90, P50 and P10, R-squared, "
                 "the fit window, flags",
                 request.csv),
      ThreadsOption("wells fitted at the same time", request.threads),
  };
  for (JobOption& option : more) options.push_back(std::move(option));
  return options;
}

// A missing date falls back to that end of the well: row 1 or RecordCount. For example, --from
// alone with a first matching row of 12 in 240 records fits rows 12 to 240. If --to's row is 10
// and --from's row is 12, the fit fails.
DeclineAnalysis AnalyseLoadedWell(const ProgramState& state, const FitJobRequest& request) {
  // The window is written into a copy because every well's fit reads the same request at the same
  // time.
  DeclineOptions options = request.decline;
  // Both dates are looked up before the window is used, as the chart job does.
  const float first = request.from ? FirstRowFrom(state, *request.from) : 1;
  const float last = request.to ? LastRowTo(state, *request.to) : state.RecordCount;
  options.firstRow = ToWhole(first);
  options.lastRow = ToWhole(last);
  if (options.lastRow < options.firstRow) {
    throw Failure{FailureCode::IllegalFunctionCall, "--to falls before --from"};
  }
  return AnalyseDecline(state.WellTable, state.RecordCount, options);
}

int RunFitJob(const std::vector<std::string>& arguments, const JobStreams& streams) {
  auto request = std::make_unique<FitJobRequest>();
  const std::vector<JobOption> options = FitJobOptions(*request);
  const ParsedArguments parsed = ParseJobArguments(options, arguments);
  const auto usage = [&streams](const std::string& problem) {
    return SayUsage(streams, "fit", problem);
  };
  if (!parsed.error.empty()) return usage(parsed.error);
  const std::vector<std::string>& wells = parsed.operands;
  if (wells.empty()) return usage("no well file given");
  // Each chosen form counts as 1, with the forecast CSV counting once its step is given. For
  // example, --csv --json gives 2, which is refused.
  const int forms = int{request->csv} + int{request->json} + int{request->forecastCsv.has_value()};
  if (forms > 1) return usage("choose one of --csv, --json and --forecast-csv");
  // A plain report is for one well only, so several wells need one of the forms meant for many.
  if (wells.size() > 1 && forms == 0) {
    return usage(std::to_string(wells.size()) +
                 " wells: fit many with --csv, --json or --forecast-csv");
  }

  // Outcome i belongs to wells[i]; the problem messages below pair them by index.
  const std::vector<FitOutcome> outcomes =
      EachWellInParallel<FitOutcome>(wells.size(), request->threads, streams.err,
                                     [&](std::size_t i) { return FitWell(*request, wells[i]); });

  // Only the two CSV forms get a header; JSON objects and reports are joined bare, in the wells'
  // order.
  std::string results = request->csv           ? DeclineCsvHeader
                        : request->forecastCsv ? ForecastCsvHeader
                                               : "";
  // failed counts every well with a problem, including those whose CSV or JSON entry was still
  // written.
  std::size_t failed = 0;
  for (const FitOutcome& outcome : outcomes) {
    results += outcome.text;
    if (!outcome.problem.empty()) ++failed;
  }
  bool written = true;
  // The whole output is written before any per-well message is said.
  if (request->output.empty()) {
    WriteResults(streams, results);
  } else if (const Failure failure = ReplaceFileAtHostPath(request->output, results);
             failure.code != 0) {
    SayMessage(streams, FailureText(failure));
    written = false;
  }
  for (std::size_t i = 0; i < wells.size(); ++i) {
    if (!outcomes[i].problem.empty()) SayMessage(streams, AboutFile(wells[i], outcomes[i].problem));
  }
  // The count is said only for several wells. For example, five wells with one failure say "4
  // wells fitted, 1 not".
  if (wells.size() > 1) {
    SayMessage(streams, std::to_string(wells.size() - failed) +
                            (wells.size() - failed == 1 ? " well" : " wells") + " fitted, " +
                            std::to_string(failed) + " not");
  }
  // Any failed well, or an output file that could not be replaced, makes the status Failed even
  // though the other results were written.
  return failed == 0 && written ? JobStatus::Done : JobStatus::Failed;
}

}  // namespace wellrun
