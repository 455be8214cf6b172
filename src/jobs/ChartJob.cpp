/*
 * Parses `wellrun chart`'s command line into a ChartJobRequest, charts every well given and
 * reports the outcome. ChartJobOptions gives each option a handler that writes into the request
 * through references, so the request must stay alive while the arguments are parsed. RunChartJob
 * follows a fixed order: parse, check the operands, pick one image per well, fill the adapter and
 * company from the configuration only when they were not given, copy the settings into the chart,
 * and draw the wells in parallel. It then reports each well in the order given.
 */
#include "jobs/ChartJob.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string_view>

#include "base/Failure.h"
#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "jobs/ChartFitOption.h"
#include "jobs/JobConfiguration.h"
#include "jobs/JobWell.h"
#include "jobs/OptionMakers.h"
#include "jobs/OptionValues.h"
#include "jobs/WellChart.h"
#include "jobs/WellsInParallel.h"
#include "model/ConfigurationFile.h"

namespace wellrun {

namespace {

// The position plus one is the Adapter value (cga 1, ega 2, vga 3), as the `--adapter` handler
// computes it.
constexpr std::array<std::string_view, 3> AdapterWords = {"cga", "ega", "vga"};
// The order matches the flags array in TakeCurves, so the curve at position i sets the i-th Show
// flag.
constexpr std::array<std::string_view, 5> CurveWords = {"pressure", "gas", "oil", "water", "gor"};
constexpr std::array<std::string_view, 2> BackgroundWords = {"black", "blue"};  // 0, 1
constexpr std::array<std::string_view, 2> GridWords = {"dots", "lines"};        // 0, 1
constexpr std::array<std::string_view, 2> YesNoWords = {"no", "yes"};
constexpr int MaxScale = 8;

std::string Problem(std::span<const std::string_view> words) {
  return "expected one of " + Choices(words);
}

// "pressure,gas,gor": the named curves shown, the others hidden; "none"
// hides all of them.
std::string TakeCurves(GraphSettings& looks, std::string_view list) {
  // Every curve starts hidden, so "gas,gor" shows those two and hides pressure, oil and water.
  std::array<bool, 5> shown{};
  if (list != "none") {
    std::size_t from = 0;
    // The `<=` reads the piece after the last comma. For "gas,oil" (size 7): the comma is at 3,
    // giving "gas" and then from 4; no further comma gives min(npos, 7) = 7 and "oil"; from 8 ends
    // the loop.
    while (from <= list.size()) {
      const std::size_t comma = std::min(list.find(',', from), list.size());
      const std::optional<std::size_t> curve = OneOf(list.substr(from, comma - from), CurveWords);
      // This returns before any flag is written, so a list with a bad word leaves every flag as it
      // was.
      if (!curve) return "expected curves from " + Choices(CurveWords) + " between commas, or none";
      shown[*curve] = true;
      from = comma + 1;
    }
  }
  std::string* flags[] = {&looks.ShowPressure, &looks.ShowGas, &looks.ShowOil, &looks.ShowWater,
                          &looks.ShowGor};
  // The settings keep these flags as text, "Y" or "N".
  for (std::size_t i = 0; i < shown.size(); ++i) *flags[i] = shown[i] ? "Y" : "N";
  return {};
}

// A yes/no setting kept as "Y" or "N".
JobOption YesNoOption(std::string name, std::string help, std::string& flag) {
  return {std::move(name),
          "",
          Choices(YesNoWords),
          std::move(help),
          "yes",
          [&flag](std::string_view value) -> std::string {
            const std::optional<std::size_t> answer = OneOf(value, YesNoWords);
            if (!answer) return Problem(YesNoWords);
            // Index 1 is "yes".
            flag = *answer == 1 ? "Y" : "N";
            return {};
          }};
}

// A setting kept as 0 or 1, chosen by one of two words.
JobOption ZeroOrOneOption(std::string name, std::string help, std::string byDefault,
                          std::span<const std::string_view> words, float& setting) {
  return {std::move(name),
          "",
          Choices(words),
          std::move(help),
          std::move(byDefault),
          [words, &setting](std::string_view value) -> std::string {
            const std::optional<std::size_t> choice = OneOf(value, words);
            if (!choice) return Problem(words);
            // The word's index is the stored value: black or dots give 0, blue or lines give 1.
            setting = static_cast<float>(*choice);
            return {};
          }};
}

// The adapter and company name that the command line leaves to WELLRUN.CNF,
// as the interactive program would take them from it. A missing file leaves
// VGA and no company name; a file that cannot be read is a failure.
void TakeConfiguration(ChartJobRequest& job) {
  // The configuration file is read only when the adapter or the company is still unset. When both
  // were given, an unreadable file does not stop the job.
  if (job.adapter && job.company) return;
  const std::optional<Configuration> configuration = ReadJobConfiguration();
  // Without a configuration file the company name is empty.
  if (!job.company) job.company = configuration ? configuration->CompanyName : std::string();
  if (!job.adapter) {
    const std::optional<Adapter> card =
        configuration ? AdapterForCard(configuration->GraphicsCard) : Adapter::Vga;
    // A configuration whose card maps to no adapter fails the job rather than falling back to VGA.
    if (!card) {
      throw Failure{FailureCode::NoMatchingCase, std::string(ConfigurationFileName) +
                                                     " names a graphics card other than 1, 2 "
                                                     "or 3; give --adapter"};
    }
    job.adapter = *card;
  }
}

// Gives today's date in the Console's own text, read through a headless frontend.
std::string TodayText() {
  HeadlessFrontend frontend;
  const Console console(frontend);
  return console.DateText();
}

}  // namespace

std::vector<JobOption> ChartJobOptions(ChartJobRequest& job) {
  ChartRequest& chart = job.chart;
  // Each handler captures `chart` or `job` by reference, so the request must outlive parsing.
  // Handlers of repeated options such as `--fit` run once per occurrence.
  std::vector<JobOption> options = {
      {"--log", "", "", "the semi-logarithmic chart (the default)", "",
       [&chart](std::string_view) {
         chart.kind = ChartKind::Logarithmic;
         return std::string();
       }},
      {"--linear", "", "", "the linear chart instead", "",
       [&chart](std::string_view) {
         chart.kind = ChartKind::Linear;
         return std::string();
       }},
      {"--adapter", "", Choices(AdapterWords), "the display adapter the chart is drawn for",
       "WELLRUN.CNF's, else vga",
       [&job](std::string_view value) -> std::string {
         const std::optional<std::size_t> adapter = OneOf(value, AdapterWords);
         if (!adapter) return Problem(AdapterWords);
         // Shifted by one to turn the word's index into the Adapter value.
         job.adapter = static_cast<Adapter>(*adapter + 1);
         return {};
       }},
      {"--company", "", "NAME", "the company name in the title", "WELLRUN.CNF's, else none",
       [&job](std::string_view value) {
         job.company = std::string(value);
         return std::string();
       }},
      {"--curves", "", "LIST", "the curves shown, any of pressure,gas,oil,water,gor, or none",
       "all five", [&chart](std::string_view value) { return TakeCurves(chart.looks, value); }},
      ZeroOrOneOption("--background", "the colour behind an EGA or VGA chart", "blue",
                      BackgroundWords, chart.looks.BackgroundColour),
      ZeroOrOneOption("--grid", "the style of the grid lines", "lines", GridWords,
                      chart.looks.LineStyle),
      YesNoOption("--monthly-dates", "label every change of month on the date axis",
                  chart.looks.MonthlyDates),
      YesNoOption("--monthly-lines", "draw a line at every change of month",
                  chart.looks.MonthlyLines),
      DateOption("--from",
                 "show from the first reading on or after this date (2014-04-07, 4/7/2014, "
                 "07-Apr-14, 2014-04, ...)",
                 "the first", chart.from),
      DateOption("--to", "show to the last reading on or before this date", "the last", chart.to),
      {"--forecast", "", "PERCENT",
       "room to the right for forecasting: the readings take PERCENT (1 to 100) of the width",
       "none",
       [&chart](std::string_view value) -> std::string {
         const std::optional<double> percentage = DecimalIn(value, 1, 100);
         if (!percentage) return "expected a percentage from 1 to 100";
         chart.forecast = static_cast<float>(*percentage);
         return {};
       }},
      {"--fit", "", "STREAM",
       "draw the decline fitted to gas, oil or water, dashed (repeatable); the options below "
       "say how",
       "",
       [&chart, &job](std::string_view value) { return TakeFittedCurve(chart, value, job.fit); }},
      {"--date", "", "MM-DD-YYYY", "the date in the legend of an EGA or VGA chart", "today",
       [&job](std::string_view value) -> std::string {
         if (!IsDateText(value)) return "expected a date MM-DD-YYYY";
         job.date = std::string(value);
         return {};
       }},
      {"--scale", "", "N", "draw each pixel as N x N pixels (1 to 8), for reports and slides", "1",
       [&chart](std::string_view value) -> std::string {
         const std::optional<int> scale = WholeNumberIn(value, 1, MaxScale);
         if (!scale) return "expected a whole number from 1 to " + std::to_string(MaxScale);
         chart.scale = *scale;
         return {};
       }},
      {"--output", "-o", "FILE", "the image of the one well charted; - for standard output", "",
       [&job](std::string_view value) {
         job.output = std::string(value);
         return std::string();
       }},
      {"--out-dir", "", "DIR", "one image <NAME>.png per well, in DIR (made when missing)",
       "the current directory",
       [&job](std::string_view value) {
         job.outDir = std::string(value);
         return std::string();
       }},
      ThreadsOption("wells charted at the same time", job.threads),
  };
  // How --fit fits, right after it.
  std::vector<JobOption> fit = ChartFitOptions(*job.fit);
  // The fit options write into `*job.fit`, the object the `--fit` overlays hold; their place only
  // changes where they are listed.
  InsertOptionsAfter(options, "--fit", std::move(fit));
  return options;
}

int RunChartJob(const std::vector<std::string>& arguments, const JobStreams& streams) {
  // The option handlers hold references into this request, so it lives until the wells are
  // charted.
  auto job = std::make_unique<ChartJobRequest>();
  const std::vector<JobOption> options = ChartJobOptions(*job);
  const ParsedArguments parsed = ParseJobArguments(options, arguments);
  const auto usage = [&streams](const std::string& problem) {
    return SayUsage(streams, "chart", problem);
  };
  if (!parsed.error.empty()) return usage(parsed.error);
  const std::vector<std::string>& wells = parsed.operands;
  if (wells.empty()) return usage("no well file given");
  // `-o` and `--out-dir` are alternatives: one names the single image, the other a directory for
  // one image per well.
  if (!job->output.empty() && !job->outDir.empty()) return usage("-o and --out-dir together");
  if (!job->output.empty() && wells.size() > 1) {
    return usage("-o names the image of one well; use --out-dir for " +
                 std::to_string(wells.size()) + " wells");
  }

  // One image per well, and never two wells to one image.
  std::vector<std::string> images;
  // Two operands that give the same image name, such as the same well listed twice, are refused
  // before anything is drawn. A second well would otherwise overwrite the first one's image.
  std::set<std::string> taken;
  for (const std::string& well : wells) {
    std::string image = job->output;
    if (image.empty()) {
      image = WellBaseName(well) + ".png";
      if (!job->outDir.empty()) image = job->outDir + "/" + image;
    }
    if (!taken.insert(image).second) return usage("two wells would both be charted to " + image);
    images.push_back(std::move(image));
  }

  try {
    // A bad configuration stops the job before any well is charted.
    TakeConfiguration(*job);
  } catch (const Failure& failure) {
    SayMessage(streams, FailureText(failure));
    return JobStatus::Failed;
  }
  ChartRequest& chart = job->chart;
  // These dereferences rely on TakeConfiguration having set both the adapter and the company, or
  // having thrown.
  chart.adapter = *job->adapter;
  chart.company = *job->company;
  // Today's date is looked up only when `--date` was not given.
  chart.date = job->date ? *job->date : TodayText();
  if (!job->outDir.empty()) {
    std::error_code ignored;  // a directory that cannot be made fails each chart with its reason
    std::filesystem::create_directories(job->outDir, ignored);
  }

  // Outcomes come back indexed like `wells`, so `images[i]` and `outcomes[i]` belong to `wells[i]`
  // whatever order the threads finish in.
  const std::vector<WellChartOutcome> outcomes = EachWellInParallel<WellChartOutcome>(
      wells.size(), job->threads, streams.err,
      [&](std::size_t i) { return ChartWell(chart, wells[i], images[i]); });

  // What happened to each well, in the order given, then the count.
  std::size_t written = 0;
  std::size_t failed = 0;
  for (std::size_t i = 0; i < wells.size(); ++i) {
    // Notes come before the failure message, each prefixed with its well, so the output follows
    // the order given on the command line.
    for (const std::string& note : outcomes[i].notes) SayMessage(streams, wells[i] + ": " + note);
    if (outcomes[i].written) {
      ++written;
    } else {
      ++failed;
      SayMessage(streams, AboutFile(wells[i], outcomes[i].problem));
    }
  }
  // `-o` allows only one well, so `outcomes[0]` is that well's chart. Its PNG reaches standard
  // output only when it was actually written.
  if (job->output == StandardOutputImage && written == 1) {
    const std::vector<std::uint8_t>& png = outcomes[0].png;
    WriteResults(streams, {reinterpret_cast<const char*>(png.data()), png.size()});
  }
  // The count is printed only for more than one well, with singular or plural words, e.g. "1 chart
  // written, 2 wells failed".
  if (wells.size() > 1) {
    SayMessage(streams, std::to_string(written) + (written == 1 ? " chart" : " charts") +
                            " written, " + std::to_string(failed) +
                            (failed == 1 ? " well" : " wells") + " failed");
  }
  // A single failed well fails the whole job, even when the other charts were written.
  return failed == 0 ? JobStatus::Done : JobStatus::Failed;
}

}  // namespace wellrun
