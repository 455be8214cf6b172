// The units of a well's four readings, as the user names them, and the
// units of the rates, volumes and ratios drawn from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "plots/WellSeries.h"

namespace wellrun {

struct StreamUnits {
  std::string names[4];  // pressure, gas, oil, water; empty: not known

  const std::string& Of(PlotStream stream) const { return names[static_cast<int>(stream)]; }
  bool Known(PlotStream stream) const { return !Of(stream).empty(); }
};

// "field" (psi, Mcf, bbl, bbl), "metric" (bar, Sm3, Sm3, Sm3), or a list
// such as "gas=Mcf,oil=bbl,water=bbl,pressure=psi" (any of the four, each a
// unit of 1 to 12 letters, digits and the characters / . - _ %). Nothing
// when the text is none of these.
std::optional<StreamUnits> ReadStreamUnits(std::string_view text);

// The unit of a daily rate of the stream ("Mcf/d"), of its volume ("Mcf"),
// empty when not known; pressure is its own unit in both.
std::string RateUnit(const StreamUnits& units, PlotStream stream);
std::string VolumeUnit(const StreamUnits& units, PlotStream stream);

// "Gas" with its unit in brackets when known: "Gas (Mcf/d)".
std::string WithUnit(std::string_view label, const std::string& unit);

}  // namespace wellrun
