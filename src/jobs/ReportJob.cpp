/*
 * Builds the report folder. Wells are read in parallel, and for each one the rate, cumulative and
 * ratio plots are written as SVG under plots/ and its rate fit is summed up. The wells that were
 * read then go into the field and type-curve plots, and all of it goes into index.html. A well
 * that fails is listed as a problem and does not stop the others. Any well or plot problem makes
 * the job end as failed, even though the page is still written.
 */
#include "jobs/ReportJob.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "base/Failure.h"
#include "decline/DeclineReport.h"
#include "files/HostFiles.h"
#include "jobs/DeclineFitOptions.h"
#include "jobs/JobConfiguration.h"
#include "jobs/JobWell.h"
#include "jobs/OptionMakers.h"
#include "jobs/WellsInParallel.h"
#include "plots/FieldPlots.h"
#include "plots/PlotFile.h"
#include "plots/WellPlots.h"
#include "reportpage/FieldReport.h"
#include "reportpage/ReportPage.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 3> StreamWords = {"gas", "oil", "water"};
constexpr PlotSize WellPlotSize{800, 460};
constexpr PlotSize FieldPlotSize{960, 560};
// The subfolder under --html that holds every plot; the page names each plot by its path relative
// to itself, such as plots/001-name-rate.svg.
constexpr const char* PlotsFolder = "plots";
// The report's plots are written as the plot job's are: whole or not at all,
// not flushed before they take their names.
constexpr Durability ReportDurability = Durability::Unflushed;

// What reading, fitting and drawing one well came to.
struct WellOutcome {
  // done is set only once all three plots are written; otherwise problem holds the failure's text,
  // and report and series go unused.
  bool done = false;
  std::string problem;
  WellReport report;
  WellSeries series;
};

// Turns a failed write into a thrown Failure, so ReportWell and FieldPlots catch it together with
// the other failures.
void Write(const std::string& path, const Plot& plot, PlotSize size) {
  const Failure written = WritePlotFile(path, plot, size, ReportDurability);
  if (written.code != 0) throw written;
}

// Reads one well, writes its three plots and fills in its report; a Failure or bad_alloc is caught
// into the outcome, so one bad well leaves the other wells untouched.
WellOutcome ReportWell(const ReportJobRequest& request, const std::string& company,
                       const std::string& path, std::size_t index) {
  WellOutcome outcome;
  try {
    const std::unique_ptr<ProgramState> state = StateOfWellAt(path);
    const int rows = static_cast<int>(state->RecordCount);
    const std::string name = WellBaseName(path);
    const ReadingKind readings = request.decline.readings;
    // Rows 1 through RecordCount: the whole well.
    outcome.series = ReadWellSeries(state->WellTable, 1, rows, name, readings);
    // With no dated reading there is nothing to plot or fit, so the well becomes a problem.
    if (outcome.series.readings.empty()) {
      throw Failure{FailureCode::IllegalFunctionCall, "no row has a real date to report"};
    }
    char number[16];
    // The well's place among the operands, counted from 1 and padded to three digits: index 0
    // gives the stem 001- followed by the name as SafeName makes it, which keeps wells of the same
    // name apart and sorts them in operand order.
    std::snprintf(number, sizeof number, "%03zu", index + 1);
    const std::string stem = std::string(number) + "-" + SafeName(name);

    PlotSettings settings;
    settings.company = company;
    settings.units = request.units;
    settings.readings = readings;
    // The fit covers every row of the well and takes its stream, model and limits from the command
    // line.
    FitRequest fit{request.decline};
    fit.options.firstRow = 1;
    fit.options.lastRow = rows;
    const PlottedWell well{&state->WellTable, state->RecordCount, 1, rows, name};
    std::vector<std::string> plots;
    for (const PlotKind kind : {PlotKind::Rate, PlotKind::Cumulative, PlotKind::Ratios}) {
      settings.kind = kind;
      // Only the rate plot carries the fit; it is reset after drawing, so the cumulative and ratio
      // plots are drawn without one.
      if (kind == PlotKind::Rate) settings.fit = fit;
      WellPlot plot = PlotOfWell(well, settings);
      settings.fit.reset();
      const char* word = kind == PlotKind::Rate         ? "rate"
                         : kind == PlotKind::Cumulative ? "cum"
                                                        : "ratios";
      const std::string file = std::string(PlotsFolder) + "/" + stem + "-" + word + ".svg";
      Write(request.folder + "/" + file, plot.plot, WellPlotSize);
      plots.push_back(file);
      // The summary and fit text come from the rate plot, the only one with a fit; a fit that did
      // not succeed still gives its reason as the fit text.
      if (plot.fit) {
        const DeclineAnalysis& analysis = *plot.fit;
        outcome.report = SummariseWell(state->WellTable, outcome.series, analysis,
                                       PlotStreamOf(request.decline.stream));
        outcome.report.fitReport = analysis.verdict == FitVerdict::Fitted
                                       ? DeclineReportText(name, analysis, false)
                                       : "No decline fitted: " + analysis.reason + "\n";
      }
    }
    // Set after the loop because SummariseWell replaces the whole report, which would wipe these
    // fields if they were set earlier.
    outcome.report.name = name;
    outcome.report.anchor = "w" + stem;
    outcome.report.plots = std::move(plots);
    outcome.done = true;
  } catch (const Failure& failure) {
    outcome.problem = FailureText(failure);
  } catch (const std::bad_alloc&) {
    outcome.problem = FailureText(Failure{FailureCode::OutOfMemory});
  }
  return outcome;
}

// The field plot and the type curve of the wells read, written beside the
// page; their names, or a problem for each that could not be drawn.
std::vector<std::string> FieldPlots(const ReportJobRequest& request, const std::string& company,
                                    const std::vector<WellSeries>& wells,
                                    std::vector<std::string>& problems) {
  // The two plots are tried one by one: if the field plot fails, its failure is kept as a problem
  // and the type curve is still drawn.
  std::vector<std::string> files;
  PlotSettings settings;
  settings.company = company;
  settings.units = request.units;
  settings.readings = request.decline.readings;
  settings.streams = {PlotStreamOf(request.decline.stream)};
  for (const PlotKind kind : {PlotKind::Field, PlotKind::Type}) {
    settings.kind = kind;
    const std::string file =
        std::string(PlotsFolder) + "/" + (kind == PlotKind::Field ? "field.svg" : "type.svg");
    try {
      Write(request.folder + "/" + file, PlotOfWells(wells, settings).plot, FieldPlotSize);
      files.push_back(file);
    } catch (const Failure& failure) {
      problems.push_back(file + ": " + FailureText(failure));
    }
  }
  return files;
}

}  // namespace

// Each option writes into request when it is parsed, so request must outlive the options; a
// --units value that is not understood returns a problem text and leaves units as they were.
std::vector<JobOption> ReportJobOptions(ReportJobRequest& request) {
  DeclineOptions& decline = request.decline;
  std::vector<JobOption> options = {
      TextOption("--html", "", "OUT",
                 "the report's folder: OUT/index.html and its plots (made when missing)", "",
                 request.folder),
      WordOption("--stream", Choices(StreamWords), "the production fitted and summed", "gas",
                 StreamWords, decline.stream),
      {"--units", "", "UNITS",
       "the units in the titles: field (psi, Mcf, bbl), metric (bar, Sm3), or a list such as "
       "gas=Mcf,oil=bbl,water=bbl,pressure=psi",
       "none",
       [&request](std::string_view value) -> std::string {
         const std::optional<StreamUnits> units = ReadStreamUnits(value);
         if (!units) return "expected field, metric or a list such as gas=Mcf,oil=bbl";
         request.units = *units;
         return {};
       }},
      TextOption("--company", "", "NAME", "the company name in the titles",
                 "WELLRUN.CNF's, else none", request.company),
      ThreadsOption("wells read, fitted and drawn at the same time", request.threads),
  };
  // Places the options that fill the rest of decline right after --stream, which picks the stream
  // they apply to.
  InsertOptionsAfter(options, "--stream", DeclineFitOptions(decline));
  return options;
}

int RunReportJob(const std::vector<std::string>& arguments, const JobStreams& streams) {
  auto request = std::make_unique<ReportJobRequest>();
  const std::vector<JobOption> options = ReportJobOptions(*request);
  const ParsedArguments parsed = ParseJobArguments(options, arguments);
  const auto usage = [&streams](const std::string& problem) {
    return SayUsage(streams, "report", problem);
  };
  // Usage problems return before anything is read or any folder is made.
  if (!parsed.error.empty()) return usage(parsed.error);
  const std::vector<std::string>& wells = parsed.operands;
  if (request->folder.empty()) return usage("--html OUT names the report's folder");
  if (wells.empty()) return usage("no well file given");

  std::string company;
  try {
    // --company wins over WELLRUN.CNF; with neither, the titles carry no company name and the page
    // is titled Field report.
    if (request->company) {
      company = *request->company;
    } else if (const std::optional<Configuration> configuration = ReadJobConfiguration()) {
      company = configuration->CompanyName;
    }
  } catch (const Failure& failure) {
    SayMessage(streams, FailureText(failure));
    return JobStatus::Failed;
  }
  {
    std::error_code error;
    // Makes the folder and its plots subfolder in one call; folders that are already there are no
    // error.
    std::filesystem::create_directories(request->folder + "/" + PlotsFolder, error);
    if (error) {
      SayMessage(streams,
                 request->folder + ": the report's folder cannot be made: " + error.message());
      return JobStatus::Failed;
    }
  }

  // The loop below takes outcomes[i] as the outcome of wells[i], so the page lists wells in
  // operand order whatever order they finish in.
  std::vector<WellOutcome> outcomes = EachWellInParallel<WellOutcome>(
      wells.size(), request->threads, streams.err,
      [&](std::size_t i) { return ReportWell(*request, company, wells[i], i); });

  FieldReport report;
  report.title = company.empty() ? "Field report" : company + " - field report";
  report.stream = PlotStreamOf(request->decline.stream);
  report.units = request->units;
  std::vector<WellSeries> series;
  for (std::size_t i = 0; i < wells.size(); ++i) {
    // Only a well read whole gives a section and a series for the field plots; any other well is
    // listed on the page and reported at once.
    if (outcomes[i].done) {
      report.wells.push_back(std::move(outcomes[i].report));
      series.push_back(std::move(outcomes[i].series));
    } else {
      report.problems.push_back(AboutFile(wells[i], outcomes[i].problem));
      SayMessage(streams, report.problems.back());
    }
  }
  std::vector<std::string> plotProblems;
  // With no well read there is nothing to sum, so neither the field plot nor the type plot is
  // tried.
  if (!series.empty()) report.fieldPlots = FieldPlots(*request, company, series, plotProblems);
  for (const std::string& problem : plotProblems) {
    SayMessage(streams, request->folder + "/" + problem);
  }

  const std::string page = request->folder + "/index.html";
  // Unlike the plots, the page is written flushed, and it replaces any page already there.
  const Failure written = ReplaceFileAtHostPath(page, ReportPage(report), Durability::Flushed);
  if (written.code != 0) {
    SayMessage(streams, FailureText(written));
    return JobStatus::Failed;
  }
  // The count line is given only for two wells or more; for a single well, its problem, if any,
  // has already been reported.
  if (wells.size() > 1) {
    SayMessage(streams, page + ": " + std::to_string(report.wells.size()) +
                            (report.wells.size() == 1 ? " well" : " wells") + " reported, " +
                            std::to_string(report.problems.size()) + " not read");
  }
  // The page is written even when wells or plots failed, but the job then ends as Failed.
  return report.problems.empty() && plotProblems.empty() ? JobStatus::Done : JobStatus::Failed;
}

}  // namespace wellrun
