#include "jobs/FitJob.h"

#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>

#include "base/Failure.h"
#include "base/Rounding.h"
#include "charts/TimeWindow.h"
#include "decline/DeclineReport.h"
#include "jobs/FitOptions.h"
#include "jobs/JobOutputFile.h"
#include "jobs/JobWell.h"
#include "jobs/OptionBuilders.h"
#include "jobs/OptionValues.h"
#include "jobs/ParallelTasks.h"
#include "jobs/ProgressBar.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 3> StreamWords = {"gas", "oil", "water"};
constexpr std::array<std::string_view, 2> StepWords = {"monthly", "yearly"};  // ForecastStep
constexpr int MaxThreads = 256;
constexpr int MaxSamples = 100000;
constexpr int MaxSeed = 999999999;

// One well's result, as the job writes it.
struct FitOutcome {
  std::string text;     // the report, JSON object or CSV line
  std::string problem;  // why there is no fit; empty when there is one
};

FitOutcome FitWell(const FitJobRequest& request, const std::string& path) {
  const Stream stream = request.decline.stream;
  std::string problem;
  try {
    auto state = std::make_unique<ProgramState>();
    LoadWellAt(*state, path);
    const DeclineAnalysis analysis = AnalyseLoadedWell(*state, request);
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
  if (request.csv) return {DeclineCsvProblem(path, stream, problem), problem};
  if (request.json) return {DeclineJsonProblem(path, stream, problem), problem};
  return {"", problem};
}

}  // namespace

std::vector<JobOption> FitJobOptions(FitJobRequest& request) {
  DeclineOptions& decline = request.decline;
  std::vector<JobOption> options = {
      WordOption("--stream", Choices(StreamWords), "the production fitted", "gas", StreamWords,
                 decline.stream),
      {"--from", "", "DATE", "the first reading fitted, by its date exactly as the well holds it",
       "the first",
       [&request](std::string_view value) {
         request.from = std::string(value);
         return std::string();
       }},
      {"--to", "", "DATE", "the last reading fitted, likewise", "the last",
       [&request](std::string_view value) {
         request.to = std::string(value);
         return std::string();
       }},
  };
  // The fit's own options after the window, then the forecast's and the output's.
  for (JobOption& option : CurveFitOptions(decline)) options.push_back(std::move(option));
  std::vector<JobOption> more = {
      NumberOption("--years", "N", "the forecast's horizon after the last reading", "50", 1, 1000,
                   1, decline.years),
      WholeOption("--samples", "N",
                  "resampled histories for the P90/P50/P10 range of EUR and rates; 0 for none",
                  std::to_string(RangeSettings{}.samples), 0, MaxSamples,
                  [&decline](int samples) { decline.range.samples = samples; }),
      WholeOption("--seed", "N", "the seed of the resampling: the same seed, the same range",
                  std::to_string(RangeSettings{}.seed), 0, MaxSeed,
                  [&decline](int seed) { decline.range.seed = static_cast<std::uint64_t>(seed); }),
      FlagOption("--table", "add the forecast year by year", request.table),
      FlagOption("--json", "the same as one JSON object per well, for other programs",
                 request.json),
      {"--forecast-csv", "", Choices(StepWords),
       "the forecast as CSV rows for economics: period end, rate, volume, cumulative, P90 and "
       "P10 rates",
       "",
       [&request](std::string_view value) -> std::string {
         const std::optional<std::size_t> step = OneOf(value, StepWords);
         if (!step) return "expected one of " + Choices(StepWords);
         request.forecastCsv = static_cast<ForecastStep>(*step);
         return {};
       }},
      {"--output", "-o", "FILE", "write the results to FILE (replaced whole) instead",
       "standard output",
       [&request](std::string_view value) {
         request.output = std::string(value);
         return std::string();
       }},
      FlagOption("--csv",
                 "one CSV line per well (for a field): name, stream, model, the curve's "
                 "parameters, cumulative, remaining, EUR with its P90, P50 and P10, R-squared, "
                 "the fit window, flags",
                 request.csv),
      {"--jobs", "-j", "N", "wells fitted at the same time", "one per core",
       [&request](std::string_view value) -> std::string {
         const std::optional<int> threads = WholeNumberIn(value, 1, MaxThreads);
         if (!threads) return "expected a whole number from 1 to " + std::to_string(MaxThreads);
         request.threads = *threads;
         return {};
       }},
  };
  for (JobOption& option : more) options.push_back(std::move(option));
  return options;
}

DeclineAnalysis AnalyseLoadedWell(const ProgramState& state, const FitJobRequest& request) {
  DeclineOptions options = request.decline;
  // Both dates are looked up before the window is used, as the chart job does.
  const float first = request.from ? RowOfDate(state, *request.from, "--from") : 1;
  const float last = request.to ? RowOfDate(state, *request.to, "--to") : state.RecordCount;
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
    SayMessage(streams, problem + " (see: wellrun help fit)");
    return JobStatus::Usage;
  };
  if (!parsed.error.empty()) return usage(parsed.error);
  const std::vector<std::string>& wells = parsed.operands;
  if (wells.empty()) return usage("no well file given");
  const int forms = int{request->csv} + int{request->json} + int{request->forecastCsv.has_value()};
  if (forms > 1) return usage("choose one of --csv, --json and --forecast-csv");
  if (wells.size() > 1 && forms == 0) {
    return usage(std::to_string(wells.size()) +
                 " wells: fit many with --csv, --json or --forecast-csv");
  }

  std::vector<FitOutcome> outcomes(wells.size());
  ProgressBar progress(streams.err, wells.size());
  std::mutex lock;
  std::size_t done = 0;
  const int threads = request->threads > 0 ? request->threads : DefaultThreadCount();
  RunInParallel(wells.size(), threads, [&](std::size_t i) {
    FitOutcome outcome = FitWell(*request, wells[i]);
    const std::lock_guard<std::mutex> guard(lock);
    outcomes[i] = std::move(outcome);
    progress.Show(++done);
  });
  progress.Clear();

  std::string results = request->csv           ? DeclineCsvHeader
                        : request->forecastCsv ? ForecastCsvHeader
                                               : "";
  std::size_t failed = 0;
  for (const FitOutcome& outcome : outcomes) {
    results += outcome.text;
    if (!outcome.problem.empty()) ++failed;
  }
  bool written = true;
  if (request->output.empty()) {
    WriteText(streams.out, results);
  } else if (const Failure failure = WriteJobOutput(request->output, results); failure.code != 0) {
    SayMessage(streams, FailureText(failure));
    written = false;
  }
  for (std::size_t i = 0; i < wells.size(); ++i) {
    if (!outcomes[i].problem.empty()) SayMessage(streams, wells[i] + ": " + outcomes[i].problem);
  }
  if (wells.size() > 1) {
    SayMessage(streams, std::to_string(wells.size() - failed) +
                            (wells.size() - failed == 1 ? " well" : " wells") + " fitted, " +
                            std::to_string(failed) + " not");
  }
  return failed == 0 && written ? JobStatus::Done : JobStatus::Failed;
}

}  // namespace wellrun
