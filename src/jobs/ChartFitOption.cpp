#include "jobs/ChartFitOption.h"

#include <array>

#include "charts/FittedCurve.h"
#include "jobs/OptionValues.h"

namespace wellrun {

namespace {

constexpr std::array<std::string_view, 3> StreamWords = {"gas", "oil", "water"};

}  // namespace

std::string TakeFittedCurve(ChartRequest& chart, std::string_view value) {
  const std::optional<std::size_t> word = OneOf(value, StreamWords);
  if (!word) return "expected one of " + Choices(StreamWords);
  const auto stream = static_cast<Stream>(*word);
  chart.overlays.push_back(
      [stream](Console& console, const ProgramState& state, const ChartRequest& request) {
        DrawFittedCurve(console, state, request, stream);
      });
  return {};
}

}  // namespace wellrun
