#include "plots/PlotSettings.h"

namespace wellrun {

bool DrawsManyWells(PlotKind kind) {
  return kind == PlotKind::Overlay || kind == PlotKind::Field || kind == PlotKind::Type;
}

AxisScale ScaleOf(const PlotSettings& settings, AxisScale byKind) {
  switch (settings.scale) {
    case ScaleChoice::Linear: return AxisScale::Linear;
    case ScaleChoice::Logarithmic: return AxisScale::Logarithmic;
    case ScaleChoice::ByKind: break;
  }
  return byKind;
}

std::vector<PlotStream> StreamsOf(const PlotSettings& settings) {
  if (!settings.streams.empty()) return settings.streams;
  return {PlotStream::Gas, PlotStream::Oil, PlotStream::Water};
}

PlotStream StreamOf(const PlotSettings& settings) {
  return settings.streams.empty() ? PlotStream::Gas : settings.streams.front();
}

}  // namespace wellrun
