/*
 * Gives the x span of a chart's time axis, widening an axis of zero width by one row on each side.
 */
#include "charts/TimeAxis.h"

namespace wellrun {

bool IsSingleRowAxis(const GraphSettings& graph) { return graph.AxisEnd == graph.PeriodStart; }

AxisSpan AxisSpanOf(const GraphSettings& graph) {
  if (IsSingleRowAxis(graph)) return {graph.PeriodStart - 1, graph.PeriodStart + 1};
  return {graph.PeriodStart, graph.AxisEnd};
}

}  // namespace wellrun
