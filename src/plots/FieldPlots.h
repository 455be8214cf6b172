// The plots of many wells: one stream of each well on one plot (by calendar
// time or from each well's first or peak month), the field's sum (stacked by
// well or one line), and the type curve (the P10, P50 and P90 of the wells'
// rates month by month from their peaks, with an Arps decline fitted to the
// P50).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "plots/PlotModel.h"
#include "plots/PlotSettings.h"
#include "plots/WellSeries.h"

namespace wellrun {

struct FieldPlot {
  Plot plot;
  std::optional<DeclineAnalysis> fit;  // the type curve's fit to its P50
  std::vector<std::string> messages;
};

// The plot of the settings' kind (overlay, field or type) of the wells.
FieldPlot PlotOfWells(const std::vector<WellSeries>& wells, const PlotSettings& settings);

// The P10, P50 and P90 of the wells' daily rates at each month from their
// peak months (month 0 the peak): P10 the high estimate (exceeded by one
// well in ten), P90 the low. Only months that at least `minimumWells` wells
// reach with a rate above zero.
struct TypeCurveMonth {
  int month = 0;
  int wells = 0;
  double p10 = 0;
  double p50 = 0;
  double p90 = 0;
};
std::vector<TypeCurveMonth> TypeCurveMonths(const std::vector<std::vector<double>>& fromPeak,
                                            int minimumWells);

// A well's daily rates month by month from its peak month on.
std::vector<double> RatesFromPeak(const MonthlyVolumes& months);

// The value at a share (0 to 1) of sorted values, between neighbours.
double Percentile(const std::vector<double>& sorted, double share);

}  // namespace wellrun
