/*
 * Turns a plot's settings into concrete choices: the y scale, the streams a one-well plot draws,
 * and the single stream for plots of one stream.
 */
#include "plots/PlotSettings.h"

namespace wellrun {

bool DrawsManyWells(PlotKind kind) {
  return kind == PlotKind::Overlay || kind == PlotKind::Field || kind == PlotKind::Type;
}

AxisScale ScaleOf(const PlotSettings& settings, AxisScale byKind) {
  switch (settings.scale) {
    case ScaleChoice::Linear: return AxisScale::Linear;
    case ScaleChoice::Logarithmic: return AxisScale::Logarithmic;
    // ByKind falls out of the switch to the kind's own scale, as does any value outside the enum.
    case ScaleChoice::ByKind: break;
  }
  return byKind;
}

std::vector<PlotStream> StreamsOf(const PlotSettings& settings) {
  if (!settings.streams.empty()) return settings.streams;
  return {PlotStream::Gas, PlotStream::Oil, PlotStream::Water};
}

PlotStream StreamOf(const PlotSettings& settings, std::span<const WellSeries> wells) {
  if (!settings.streams.empty()) return settings.streams.front();
  if (settings.fit) return PlotStreamOf(settings.fit->options.stream);
  // Gas is tried first across every well, then oil, then water, so one well with gas makes the
  // stream Gas.
  for (const PlotStream stream : {PlotStream::Gas, PlotStream::Oil, PlotStream::Water}) {
    for (const WellSeries& well : wells) {
      if (well.HasAny(stream)) return stream;
    }
  }
  // When no well produced any of the three, or there are no wells, the stream is gas.
  return PlotStream::Gas;
}

}  // namespace wellrun
