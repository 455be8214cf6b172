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
#include "jobs/JobOutputFile.h"
#include "jobs/JobWell.h"
#include "jobs/OptionValues.h"
#include "jobs/ParallelTasks.h"
#include "jobs/ProgressBar.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 3> StreamWords = {"gas", "oil", "water"};
constexpr std::array<std::string_view, 2> ReadingWords = {"volumes", "rates"};
constexpr std::array<std::string_view, 7> ModelWords = {
    "exponential", "hyperbolic", "harmonic", "auto", "sepd", "duong", "auto-all"};
constexpr std::array<std::string_view, 2> StepWords = {"monthly", "yearly"};  // ForecastStep
constexpr int MaxThreads = 256;
constexpr int MaxSamples = 100000;
constexpr int MaxSeed = 999999999;
// The largest rate a limit may name: far beyond any well, still a plain number.
constexpr double MaxLimitRate = 1e12;

// An option whose value is one word of a few (shown in the help as
// `value`), taken as the word's position.
template <typename Choice>
JobOption WordOption(std::string name, std::string value, std::string help, std::string byDefault,
                     std::span<const std::string_view> words, Choice& choice) {
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [words, &choice](std::string_view text) -> std::string {
            const std::optional<std::size_t> word = OneOf(text, words);
            if (!word) return "expected one of " + Choices(words);
            choice = static_cast<Choice>(*word);
            return {};
          }};
}

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// An option whose value is a number from min to max, taken as it is
// (multiplied by `unit`).
JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, double unit, double& number) {
  const std::string problem =
      "expected a number from " + NumberText(min) + " to " + NumberText(max);
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [min, max, unit, problem, &number](std::string_view text) -> std::string {
            const std::optional<double> read = DecimalIn(text, min, max);
            if (!read) return problem;
            number = *read * unit;
            return {};
          }};
}

// An option whose value is a whole number from min to max.
JobOption WholeOption(std::string name, std::string value, std::string help, std::string byDefault,
                      int min, int max, const std::function<void(int)>& keep) {
  const std::string problem =
      "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [min, max, problem, keep](std::string_view text) -> std::string {
            const std::optional<int> read = WholeNumberIn(text, min, max);
            if (!read) return problem;
            keep(*read);
            return {};
          }};
}

JobOption FlagOption(std::string name, std::string help, bool& flag) {
  return {std::move(name), "", "", std::move(help), "", [&flag](std::string_view) {
            flag = true;
            return std::string();
          }};
}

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
  return {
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
      WordOption("--readings", Choices(ReadingWords),
                 "what a reading holds: its period's volume, or a daily rate", "volumes",
                 ReadingWords, decline.readings),
      WordOption("--model", "MODEL",
                 "the decline fitted: exponential, hyperbolic, harmonic, sepd (stretched "
                 "exponential), duong, or chosen by AICc among the three Arps models (auto) or "
                 "all five (auto-all)",
                 "auto", ModelWords, decline.model),
      NumberOption("--b-max", "B", "the largest hyperbolic exponent b allowed", "2", 0.01, 10, 1,
                   decline.bMax),
      FlagOption("--robust",
                 "fit with a bounded-influence loss (Tukey's bisquare in ln rate, from "
                 "Huber's): rows far from the curve weigh less, and are named",
                 decline.robust),
      NumberOption("--dmin", "PERCENT", "the terminal decline, effective per year; 0 for none", "6",
                   0, 99, 0.01, decline.terminalEffective),
      NumberOption("--limit", "RATE", "the economic limit, a daily rate",
                   "1 % of the fitted initial rate", 0, MaxLimitRate, 1, decline.limitRate),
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
