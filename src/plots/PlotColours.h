// The colours of the plots: one per stream, the same in every kind, and a
// cycle of distinct colours for the wells of an overlay or a stack.
#pragma once

#include <array>
#include <cstddef>

#include "plots/PlotModel.h"
#include "plots/WellSeries.h"

namespace wellrun {

inline PlotColour StreamColour(PlotStream stream) {
  switch (stream) {
    case PlotStream::Pressure: return {0.35, 0.35, 0.35};
    case PlotStream::Gas: return {0.84, 0.15, 0.16};
    case PlotStream::Oil: return {0.17, 0.58, 0.17};
    case PlotStream::Water: return {0.12, 0.42, 0.75};
  }
  return {};
}

inline constexpr std::array<PlotColour, 10> WellColours = {{
    {0.12, 0.47, 0.71},
    {1.00, 0.50, 0.05},
    {0.17, 0.63, 0.17},
    {0.84, 0.15, 0.16},
    {0.58, 0.40, 0.74},
    {0.55, 0.34, 0.29},
    {0.89, 0.47, 0.76},
    {0.50, 0.50, 0.50},
    {0.74, 0.74, 0.13},
    {0.09, 0.75, 0.81},
}};

inline PlotColour WellColour(std::size_t index) { return WellColours[index % WellColours.size()]; }

// A colour made darker (for a fitted curve drawn over its stream's readings).
inline PlotColour Darker(PlotColour colour, double share = 0.55) {
  return {colour.r * share, colour.g * share, colour.b * share};
}

}  // namespace wellrun
