/*
 * Runs the plot job. Its options fill a PlotJobRequest. RunPlotJob parses the arguments, refuses
 * options that do not go with the kind, and names every image before any well is read. It also
 * takes the company name from the configuration when --company is absent. Wells are then loaded on
 * worker threads: for one-well kinds each thread also draws and writes the well's plot, and for
 * many-well kinds it only gathers the series for one plot drawn afterwards. Notes and failures are
 * reported in the wells' given order, and any failure makes the status Failed.
 */
#include "jobs/PlotJob.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string_view>

#include "base/Failure.h"
#include "base/Rounding.h"
#include "jobs/DeclineFitOptions.h"
#include "jobs/JobConfiguration.h"
#include "jobs/JobWell.h"
#include "jobs/OptionMakers.h"
#include "jobs/WellsInParallel.h"
#include "plots/FieldPlots.h"
#include "plots/WellPlots.h"

namespace wellrun {

namespace {

// Positions matter here. WordOption stores a word's position as the PlotKind value, and
// PlotKindWord reads this array back by that value, so the order must follow the enum.
constexpr std::array<std::string_view, 7> KindWords = {"rate",    "cum",   "ratecum", "ratios",
                                                       "overlay", "field", "type"};
// The same rule holds for the lists below: each word's position becomes the value of the setting
// it fills (PlotStream and Stream for these two).
constexpr std::array<std::string_view, 4> StreamWords = {"pressure", "gas", "oil", "water"};
constexpr std::array<std::string_view, 3> FitStreamWords = {"gas", "oil", "water"};
constexpr std::array<std::string_view, 3> AlignWords = {"calendar", "first", "peak"};
constexpr std::array<std::string_view, 2> FieldWords = {"stacked", "line"};
constexpr std::array<std::string_view, 2> ZeroWords = {"gap", "floor"};
constexpr std::array<std::string_view, 3> FormatWords = {"png", "svg", "pdf"};
// Bounds of each side of --size, in pixels, or in points for a PDF.
constexpr int MinSide = 200;
constexpr int MaxSide = 8000;
// The largest --y-min or --y-max; the refusal shows it as 1e+15.
constexpr double MaxBound = 1e15;

std::string TakeStreams(PlotSettings& settings, std::string_view list) {
  // The list is cleared first, so a given list replaces the default instead of adding to it.
  settings.streams.clear();
  std::size_t from = 0;
  while (from <= list.size()) {
    // Example: for gas,oil the first piece is gas (0 to 3). From 4, no comma is found, so the
    // piece ends at 7 with oil, and from becomes 8, past the end. An empty list or a trailing
    // comma leaves an empty piece, which is refused.
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const std::optional<std::size_t> stream = OneOf(list.substr(from, comma - from), StreamWords);
    if (!stream) return "expected streams from " + Choices(StreamWords) + " between commas";
    settings.streams.push_back(static_cast<PlotStream>(*stream));
    from = comma + 1;
  }
  return {};
}

// An option of one word of a few that notes that it was given (it goes
// with one kind only).
template <typename Choice>
JobOption NotedWordOption(std::string name, std::string help, std::string byDefault,
                          std::span<const std::string_view> words, Choice& choice, bool& given) {
  JobOption option =
      WordOption(name, Choices(words), std::move(help), std::move(byDefault), words, choice);
  // given is set before the wrapped take runs, so even a refused word marks the option as given.
  // KindProblem uses that mark to refuse --align or --field with another kind.
  option.take = [take = std::move(option.take), &given](std::string_view value) {
    given = true;
    return take(value);
  };
  return option;
}

// "960x600": the plot's width and height.
std::string TakeSize(PlotSize& size, std::string_view value) {
  // Only the first lowercase x splits the text: 960x600 gives 960 and 600. Both 960x and 960x600x2
  // leave a part that is not plain digits, so they are refused.
  const std::size_t x = value.find('x');
  const std::string problem = "expected WIDTHxHEIGHT, each from " + std::to_string(MinSide) +
                              " to " + std::to_string(MaxSide);
  if (x == std::string_view::npos) return problem;
  const std::optional<int> width = WholeNumberIn(value.substr(0, x), MinSide, MaxSide);
  const std::optional<int> height = WholeNumberIn(value.substr(x + 1), MinSide, MaxSide);
  if (!width || !height) return problem;
  // size changes only when both sides are accepted.
  size = {*width, *height};
  return {};
}

// The first row on or after a date option's date, or the last row on or
// before it, in a loaded well; the given row when the option is not given.
int FirstRowOf(const ProgramState& state, const std::optional<std::string>& date,
               const char* option, float byDefault) {
  // ToWhole turns the row from the date lookup, or the default, into an int.
  return ToWhole(date ? FirstRowFrom(state, *date, option) : byDefault);
}
int LastRowOf(const ProgramState& state, const std::optional<std::string>& date, const char* option,
              float byDefault) {
  return ToWhole(date ? LastRowTo(state, *date, option) : byDefault);
}

// A well read for plotting, with the rows shown and, when a fit is asked
// for, the rows fitted.
struct LoadedWell {
  // plotted keeps the address of this state's WellTable, so the state must live as long as plotted
  // is used.
  std::unique_ptr<ProgramState> state;
  PlottedWell plotted;
  // Each well gets its own copy, so setting a well's fit never touches the request that all
  // threads share.
  PlotSettings settings;
};

void LoadForPlot(const PlotJobRequest& request, const std::string& path, LoadedWell& well) {
  well.state = StateOfWellAt(path);
  ProgramState& state = *well.state;
  // By default the shown rows run from 1 to RecordCount: with no --from or --to and 48 records,
  // rows 1 to 48 are shown.
  const int first = FirstRowOf(state, request.from, "--from", 1);
  const int last = LastRowOf(state, request.to, "--to", state.RecordCount);
  if (last < first) throw Failure{FailureCode::IllegalFunctionCall, "--to falls before --from"};
  well.plotted = {&state.WellTable, state.RecordCount, first, last, WellBaseName(path)};
  well.settings = request.settings;
  if (request.fit) {
    FitRequest fit{request.decline, request.forecastYears};
    fit.options.stream = *request.fit;
    fit.options.readings = request.settings.readings;
    // The fit window defaults to the shown rows, and its dates are looked up in this well's own
    // state.
    fit.options.firstRow =
        FirstRowOf(state, request.fitFrom, "--fit-from", static_cast<float>(first));
    fit.options.lastRow = LastRowOf(state, request.fitTo, "--fit-to", static_cast<float>(last));
    if (fit.options.lastRow < fit.options.firstRow) {
      throw Failure{FailureCode::IllegalFunctionCall, "the fit window ends before it starts"};
    }
    well.settings.fit = fit;
  }
}

// What plotting one well (or reading one well for a plot of many) came to.
struct Outcome {
  bool done = false;
  std::string problem;
  std::vector<std::string> notes;
};

// Only Failure and std::bad_alloc become a problem. done is set only when work ends with no
// problem noted, so a write failure stored in problem also counts as not done.
template <typename Work>
Outcome Attempt(Work work) {
  Outcome outcome;
  try {
    work(outcome);
    outcome.done = outcome.problem.empty();
  } catch (const Failure& failure) {
    outcome.problem = FailureText(failure);
  } catch (const std::bad_alloc&) {
    outcome.problem = FailureText(Failure{FailureCode::OutOfMemory});
  }
  return outcome;
}

// A plot is written as the chart job writes its images: whole or not at
// all, but not flushed to the disk before it takes its name (after a crash,
// draw it again).
constexpr Durability PlotDurability = Durability::Unflushed;

Outcome PlotOneWell(const PlotJobRequest& request, const std::string& path,
                    const std::string& image) {
  return Attempt([&](Outcome& outcome) {
    LoadedWell well;
    LoadForPlot(request, path, well);
    WellPlot plot = PlotOfWell(well.plotted, well.settings);
    // Notes are taken before the write, so they are reported even when the write fails.
    outcome.notes = std::move(plot.messages);
    const Failure written = WritePlotFile(image, plot.plot, request.size, PlotDurability);
    if (written.code != 0) outcome.problem = FailureText(written);
  });
}

// The usage errors of options that do not go with the kind.
std::string KindProblem(const PlotJobRequest& request) {
  const PlotKind kind = request.settings.kind;
  const std::string word = PlotKindWord(kind);
  // The checks run in order, and the first one that fails gives the message.
  if (request.fit && kind != PlotKind::Rate && kind != PlotKind::Cumulative &&
      kind != PlotKind::RateCumulative) {
    return "--fit draws on the rate, cum and ratecum plots, not on --kind " + word;
  }
  if ((request.fitFrom || request.fitTo) && !request.fit)
    return "--fit-from and --fit-to need --fit";
  if (request.alignGiven && kind != PlotKind::Overlay) return "--align is for --kind overlay";
  if (request.fieldGiven && kind != PlotKind::Field) return "--field is for --kind field";
  const PlotSettings& settings = request.settings;
  if (settings.yMin && settings.yMax && *settings.yMax <= *settings.yMin) {
    return "--y-max must be above --y-min";
  }
  // ScaleChoice::ByKind is logarithmic except for cum and for a stacked field. So --kind field in
  // its default stacked form is linear and accepts --y-min 0, while --kind rate --y-min 0 is
  // refused.
  const bool logarithmic = settings.scale == ScaleChoice::Logarithmic ||
                           (settings.scale == ScaleChoice::ByKind && kind != PlotKind::Cumulative &&
                            !(kind == PlotKind::Field && settings.field == FieldForm::Stacked));
  if (logarithmic &&
      ((settings.yMin && *settings.yMin <= 0) || (settings.yMax && *settings.yMax <= 0))) {
    return "a logarithmic axis takes --y-min and --y-max above 0";
  }
  // DrawsManyWells decides which kinds draw many wells; those kinds and ratecum take at most one
  // stream.
  if ((DrawsManyWells(kind) || kind == PlotKind::RateCumulative) &&
      request.settings.streams.size() > 1) {
    return "--kind " + word + " draws one stream; name one with --streams";
  }
  return {};
}

}  // namespace

// The views come from string literals, so data() gives a terminated C string; the kind's enum
// value indexes the array.
const char* PlotKindWord(PlotKind kind) { return KindWords[static_cast<std::size_t>(kind)].data(); }

std::vector<JobOption> PlotJobOptions(PlotJobRequest& request) {
  // Every take below writes into request through captured references, so request must outlive both
  // the options and the parsing.
  PlotSettings& settings = request.settings;
  std::vector<JobOption> options = {
      WordOption("--kind", "KIND",
                 "rate, cum (cumulative), ratecum (rate against cumulative), ratios, overlay, "
                 "field or type",
                 "rate", KindWords, settings.kind),
      {"--log", "", "", "a logarithmic y axis", "rate, ratecum, ratios, overlay, type",
       [&settings](std::string_view) {
         settings.scale = ScaleChoice::Logarithmic;
         return std::string();
       }},
      {"--linear", "", "", "a linear y axis", "cum, field",
       [&settings](std::string_view) {
         settings.scale = ScaleChoice::Linear;
         return std::string();
       }},
      {"--streams", "", "LIST",
       "the streams drawn, any of pressure,gas,oil,water; one for ratecum, overlay, field and "
       "type",
       "gas,oil,water; one: the first produced",
       [&settings](std::string_view value) { return TakeStreams(settings, value); }},
      NotedWordOption("--align",
                      "an overlay by calendar date or from each well's first or peak month",
                      "calendar", AlignWords, settings.align, request.alignGiven),
      NotedWordOption("--field", "the field's sum stacked by well, or as one line", "stacked",
                      FieldWords, settings.field, request.fieldGiven),
      NumberOption("--y-min", "N", "the bottom of the y axis", "what the data need", 0, MaxBound,
                   settings.yMin),
      NumberOption("--y-max", "N", "the top of the y axis", "what the data need", 0, MaxBound,
                   settings.yMax),
      WordOption("--zeros", Choices(ZeroWords),
                 "a zero or missing reading as a gap in the curve, or on the axis's floor", "gap",
                 ZeroWords, settings.zeros),
      {"--units", "", "UNITS",
       "the units in the titles: field (psi, Mcf, bbl), metric (bar, Sm3), or a list such as "
       "gas=Mcf,oil=bbl,water=bbl,pressure=psi",
       "none",
       [&settings](std::string_view value) -> std::string {
         // settings.units changes only when ReadStreamUnits accepts the text.
         const std::optional<StreamUnits> units = ReadStreamUnits(value);
         if (!units) return "expected field, metric or a list such as gas=Mcf,oil=bbl";
         settings.units = *units;
         return {};
       }},
      {"--fit", "", Choices(FitStreamWords),
       "draw the decline fitted to the stream over the history and the forecast, with the fit "
       "window shaded",
       "",
       [&request](std::string_view value) -> std::string {
         const std::optional<std::size_t> word = OneOf(value, FitStreamWords);
         if (!word) return "expected one of " + Choices(FitStreamWords);
         // The word's position becomes the Stream value, so the order of FitStreamWords must
         // follow Stream.
         request.fit = static_cast<Stream>(*word);
         return {};
       }},
      DateOption("--fit-from", "fit from the first reading on or after this date (any form)",
                 "the first shown", request.fitFrom),
      DateOption("--fit-to", "fit to the last reading on or before this date", "the last shown",
                 request.fitTo),
      NumberOption("--forecast-years", "N", "the forecast drawn after the last reading", "5", 0,
                   100, 1, request.forecastYears),
      DateOption("--from", "show from the first reading on or after this date (any form)",
                 "the first", request.from),
      DateOption("--to", "show to the last reading on or before this date", "the last", request.to),
      TextOption("--company", "", "NAME", "the company name in the title",
                 "WELLRUN.CNF's, else none", request.company),
      {"--size", "", "WxH", "the plot's size in pixels (points in a PDF)", "960x600",
       [&request](std::string_view value) { return TakeSize(request.size, value); }},
      TextOption("--output", "-o", "FILE",
                 "the plot (of one well, or of the wells together); "
                 "PNG, SVG or PDF by its extension",
                 "", request.output),
      TextOption("--out-dir", "", "DIR",
                 "one plot <NAME>-<KIND>.<FORMAT> per well, or <KIND>.<FORMAT> of many, in DIR "
                 "(made when missing)",
                 "the current directory", request.outDir),
      WordOption("--format", Choices(FormatWords), "the format of the plots named for --out-dir",
                 "png", FormatWords, request.format),
      ThreadsOption("wells read and drawn at the same time", request.threads),
  };
  // The fit's own options, after --fit-to (its readings are the plot's too).
  std::vector<JobOption> fit = DeclineFitOptions(request.decline);
  InsertOptionsAfter(options, "--fit-to", std::move(fit));
  return options;
}

int RunPlotJob(const std::vector<std::string>& arguments, const JobStreams& streams) {
  // The request is made before the options, because each option's take writes into it while
  // ParseJobArguments runs.
  auto request = std::make_unique<PlotJobRequest>();
  const std::vector<JobOption> options = PlotJobOptions(*request);
  const ParsedArguments parsed = ParseJobArguments(options, arguments);
  const auto usage = [&streams](const std::string& problem) {
    return SayUsage(streams, "plot", problem);
  };
  // Each usage error returns SayUsage's result before any file is read or written.
  if (!parsed.error.empty()) return usage(parsed.error);
  const std::vector<std::string>& wells = parsed.operands;
  if (wells.empty()) return usage("no well file given");
  if (std::string problem = KindProblem(*request); !problem.empty()) return usage(problem);
  // Copied after parsing, because the decline options fill request->decline and not the plot
  // settings.
  request->settings.readings = request->decline.readings;
  if (!request->output.empty() && !request->outDir.empty())
    return usage("-o and --out-dir together");
  const bool many = DrawsManyWells(request->settings.kind);
  if (!request->output.empty() && !PlotFormatOf(request->output)) {
    return usage("-o " + request->output + ": the name must end in .png, .svg or .pdf");
  }
  // A many-well kind writes one image, so -o may name it for any number of wells; a one-well kind
  // needs one name per well.
  if (!request->output.empty() && !many && wells.size() > 1) {
    return usage("-o names the plot of one well; use --out-dir for " +
                 std::to_string(wells.size()) + " wells");
  }
  const std::string kind = PlotKindWord(request->settings.kind);
  const std::string extension = PlotFormatName(request->format);
  const auto inDirectory = [&](const std::string& name) {
    return request->outDir.empty() ? name : request->outDir + "/" + name;
  };

  // One plot per well, and never two wells to one plot.
  std::vector<std::string> images;
  if (many) {
    // Example: --kind field with --out-dir out and the default png writes out/field.png.
    images.push_back(request->output.empty() ? inDirectory(kind + "." + extension)
                                             : request->output);
  } else {
    std::set<std::string> taken;
    for (const std::string& well : wells) {
      std::string image = request->output;
      // Example: a well whose base name is B12, drawn as rate in png with no --out-dir, goes to
      // B12-rate.png.
      if (image.empty()) image = inDirectory(WellBaseName(well) + "-" + kind + "." + extension);
      // Two wells with the same base name would clash, and the job stops before any well is read.
      // With -o and a single well, that one name is used.
      if (!taken.insert(image).second) return usage("two wells would both be plotted to " + image);
      images.push_back(std::move(image));
    }
  }

  try {
    // The configuration is read only when --company was not given. A missing configuration gives
    // an empty name, while a read failure ends the job as Failed.
    if (!request->company) {
      const std::optional<Configuration> configuration = ReadJobConfiguration();
      request->company = configuration ? configuration->CompanyName : std::string();
    }
  } catch (const Failure& failure) {
    SayMessage(streams, FailureText(failure));
    return JobStatus::Failed;
  }
  request->settings.company = *request->company;
  if (!request->outDir.empty()) {
    std::error_code ignored;  // a directory that cannot be made fails each plot with its reason
    std::filesystem::create_directories(request->outDir, ignored);
  }

  // Each well read (and, for plots of one well, drawn) on its own thread.
  std::vector<WellSeries> series(many ? wells.size() : 0);
  // Task i touches only series[i] and, for one-well kinds, images[i], which then has one entry per
  // well; no lock is needed.
  const std::vector<Outcome> outcomes =
      EachWellInParallel<Outcome>(wells.size(), request->threads, streams.err, [&](std::size_t i) {
        if (!many) return PlotOneWell(*request, wells[i], images[i]);
        // An outcome of done marks the series that were filled; a well that fails leaves its
        // series at its default.
        return Attempt([&](Outcome&) {
          LoadedWell well;
          LoadForPlot(*request, wells[i], well);
          const PlottedWell& plotted = well.plotted;
          series[i] = ReadWellSeries(*plotted.rows, plotted.firstRow, plotted.lastRow, plotted.name,
                                     request->settings.readings);
        });
      });

  std::size_t good = 0;
  std::size_t failed = 0;
  for (std::size_t i = 0; i < wells.size(); ++i) {
    // Results are reported after every thread has ended, in the wells' given order, with each note
    // prefixed by its well.
    for (const std::string& note : outcomes[i].notes) SayMessage(streams, wells[i] + ": " + note);
    if (outcomes[i].done) {
      ++good;
    } else {
      ++failed;
      SayMessage(streams, AboutFile(wells[i], outcomes[i].problem));
    }
  }
  if (!many) {
    // The count line is shown only when there is more than one well.
    if (wells.size() > 1) {
      SayMessage(streams, std::to_string(good) + (good == 1 ? " plot" : " plots") + " written, " +
                              std::to_string(failed) + (failed == 1 ? " well" : " wells") +
                              " failed");
    }
    return failed == 0 ? JobStatus::Done : JobStatus::Failed;
  }

  // The plot of the wells that could be read.
  std::vector<WellSeries> read;
  // Only wells whose outcome is done go into the plot; the others were reported above.
  for (std::size_t i = 0; i < wells.size(); ++i) {
    if (outcomes[i].done) read.push_back(std::move(series[i]));
  }
  const Outcome drawn = Attempt([&](Outcome& outcome) {
    // With no well read, Attempt turns this Failure into drawn.problem, and the job fails.
    if (read.empty()) throw Failure{FailureCode::IllegalFunctionCall, "no well could be read"};
    FieldPlot plot = PlotOfWells(read, request->settings);
    outcome.notes = std::move(plot.messages);
    const Failure written = WritePlotFile(images.front(), plot.plot, request->size, PlotDurability);
    if (written.code != 0) outcome.problem = FailureText(written);
  });
  for (const std::string& note : drawn.notes) SayMessage(streams, images.front() + ": " + note);
  if (!drawn.done) {
    SayMessage(streams, images.front() + ": " + drawn.problem);
    return JobStatus::Failed;
  }
  // Example: with 5 wells and 1 unreadable, the plot is still written, "4 wells plotted, 1 left
  // out" is shown after its name, and the status is Failed.
  if (failed > 0) {
    SayMessage(streams, images.front() + ": " + std::to_string(good) +
                            (good == 1 ? " well" : " wells") + " plotted, " +
                            std::to_string(failed) + " left out");
  }
  return failed == 0 ? JobStatus::Done : JobStatus::Failed;
}

}  // namespace wellrun
