/*
 * Turns each `--fit` word into a chart overlay that fits that stream's decline when the chart is
 * drawn, and supplies the options that shape the fit. ChartFitOptions points the window dates and
 * the curve-fitting options at one ChartFitSettings. TakeFittedCurve's overlay holds a shared
 * pointer to those settings and reads them only at draw time, so options given after `--fit` still
 * reach it. DrawCurve resolves the window and fits, and any Failure becomes the reason the curve
 * is missing instead of stopping the chart.
 */
#include "jobs/ChartFitOption.h"

#include <array>

#include "base/Failure.h"
#include "base/Rounding.h"
#include "charts/FittedCurve.h"
#include "jobs/DeclineFitOptions.h"
#include "jobs/JobStreams.h"
#include "jobs/JobWell.h"
#include "jobs/OptionMakers.h"
#include "jobs/OptionValues.h"

namespace wellrun {

namespace {

// A word's position is cast straight to Stream, so this order must match Stream's: gas 0, oil 1,
// water 2.
constexpr std::array<std::string_view, 3> StreamWords = {"gas", "oil", "water"};

// Draws one curve; why it is not drawn, empty when it is.
std::string DrawCurve(Console& console, const ProgramState& state, const ChartRequest& request,
                      Stream stream, const ChartFitSettings& settings) {
  try {
    // A copy, so that setting this curve's stream leaves the shared settings unchanged for every
    // other `--fit` curve.
    DeclineOptions options = settings.decline;
    options.stream = stream;
    // Both dates are looked up before the window is used, as the fit job does.
    const float first = settings.from ? FirstRowFrom(state, *settings.from, "--fit-from")
                                      : state.GraphSettings.PeriodStart;
    const float last =
        settings.to ? LastRowTo(state, *settings.to, "--fit-to") : state.GraphSettings.PeriodEnd;
    options.firstRow = ToWhole(first);
    options.lastRow = ToWhole(last);
    // A window such as `--fit-from 2016-01 --fit-to 2015-06` is reported rather than fitted.
    if (options.lastRow < options.firstRow) return "--fit-to falls before --fit-from";
    return DrawFittedCurve(console, state, request, options);
  } catch (const Failure& failure) {
    return FailureText(failure);
  }
}

}  // namespace

std::vector<JobOption> ChartFitOptions(ChartFitSettings& settings) {
  std::vector<JobOption> options = {
      DateOption("--fit-from", "fit the curves from the first reading on or after this date",
                 "the chart's first", settings.from),
      DateOption("--fit-to", "fit the curves to the last reading on or before this date",
                 "the chart's last", settings.to),
  };
  for (JobOption& option : CurveFitOptions(settings.decline)) options.push_back(std::move(option));
  return options;
}

std::string TakeFittedCurve(ChartRequest& chart, std::string_view value,
                            std::shared_ptr<const ChartFitSettings> settings) {
  const std::optional<std::size_t> word = OneOf(value, StreamWords);
  if (!word) return "expected one of " + Choices(StreamWords);
  const auto stream = static_cast<Stream>(*word);
  // The lambda captures the stream by value and the settings by shared pointer, so it stays valid
  // after parsing ends.
  chart.overlays.push_back([stream, settings](Console& console, const ProgramState& state,
                                              const ChartRequest& request) -> std::string {
    const std::string why = DrawCurve(console, state, request, stream, *settings);
    // An empty result means the curve was drawn and no note is added.
    if (why.empty()) return {};
    return std::string("the ") + StreamName(stream) + " decline is not drawn: " + why;
  });
  return {};
}

}  // namespace wellrun
