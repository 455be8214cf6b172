// What a plot is asked to show: its kind, scale, streams, how zero readings
// are drawn, how many wells are lined up and summed, the user's bounds and
// units, and the decline fitted over it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "plots/PlotModel.h"
#include "plots/StreamUnits.h"
#include "plots/WellSeries.h"

namespace wellrun {

enum class PlotKind {
  Rate,            // streams' daily rates against time
  Cumulative,      // streams' cumulative volumes against time
  RateCumulative,  // rate against cumulative volume
  Ratios,          // gas-oil ratio, water-oil ratio and water cut against time
  Overlay,         // one stream of many wells
  Field,           // the sum of many wells
  Type,            // many wells from their peak: P10, P50, P90 and a fit to P50
};

// Whether the kind draws many wells on one plot (overlay, field, type).
bool DrawsManyWells(PlotKind kind);

enum class ScaleChoice { ByKind, Linear, Logarithmic };
enum class ZeroReadings { Gaps, Floor };
enum class Alignment { Calendar, First, Peak };
enum class FieldForm { Stacked, Line };

// A decline fitted to one stream and drawn over the plot: the analysis's own
// options (its rows are the fit window) and the years of forecast drawn.
struct FitRequest {
  DeclineOptions options;
  double forecastYears = 5;
};

struct PlotSettings {
  PlotKind kind = PlotKind::Rate;
  ScaleChoice scale = ScaleChoice::ByKind;
  std::vector<PlotStream> streams;  // empty: gas, oil and water (one stream: gas)
  ZeroReadings zeros = ZeroReadings::Gaps;
  Alignment align = Alignment::Calendar;
  FieldForm field = FieldForm::Stacked;
  std::optional<double> yMin;
  std::optional<double> yMax;
  ReadingKind readings = ReadingKind::Volumes;
  StreamUnits units;
  std::string company;
  std::optional<FitRequest> fit;
};

// The scale of the y axis: the user's, else the kind's own.
AxisScale ScaleOf(const PlotSettings& settings, AxisScale byKind);

// The streams a plot of one well draws: those named, else gas, oil and water.
std::vector<PlotStream> StreamsOf(const PlotSettings& settings);

// The one stream a plot of one stream draws (rate against cumulative, and
// the plots of many wells): the one named, else the one fitted, else the
// first of gas, oil and water that any of the wells produced.
PlotStream StreamOf(const PlotSettings& settings, std::span<const WellSeries> wells);

}  // namespace wellrun
