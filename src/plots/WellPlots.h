// The plots of one well: rates, cumulative volumes, rate against
// cumulative and the ratios, each with the decline fitted over it when one
// is asked for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "model/WellTable.h"
#include "plots/PlotModel.h"
#include "plots/PlotSettings.h"
#include "plots/WellSeries.h"

namespace wellrun {

// What a plot of one well is drawn from: the well's table, its rows and the
// rows shown, and its name.
struct PlottedWell {
  const WellTable* rows = nullptr;
  float recordCount = 0;
  int firstRow = 1;
  int lastRow = 0;
  std::string name;
};

struct WellPlot {
  Plot plot;
  std::optional<DeclineAnalysis> fit;  // when one was asked for, fitted or not
  std::vector<std::string> messages;   // for the user: a fit refused, with its reason
};

// The plot of the settings' kind (one of the four kinds of one well).
WellPlot PlotOfWell(const PlottedWell& well, const PlotSettings& settings);

// "NORTH FIELD - WELL7", or the name alone without a company.
std::string PlotTitle(const std::string& company, const std::string& name);

// The stream's name with a capital: "Gas".
std::string StreamLabel(PlotStream stream);

// The points of a stream's daily rates against the middle day of each
// reading: a zero or missing reading (a period without a row) breaks the
// curve, or with ZeroReadings::Floor lies on the axis's floor.
std::vector<PlotPoint> RatePoints(const WellSeries& series, PlotStream stream, ZeroReadings zeros);

}  // namespace wellrun
