/*
 * Parses the user's unit names for the four readings and builds the rate, volume and axis-label
 * texts from them. ReadStreamUnits fills StreamUnits; RateUnit, VolumeUnit and WithUnit read it.
 */
#include "plots/StreamUnits.h"

namespace wellrun {

namespace {

constexpr std::size_t MaxUnitLength = 12;

bool IsUnitText(std::string_view unit) {
  if (unit.empty() || unit.size() > MaxUnitLength) return false;
  for (const char c : unit) {
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    const bool digit = c >= '0' && c <= '9';
    if (!letter && !digit && c != '/' && c != '.' && c != '-' && c != '_' && c != '%') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<StreamUnits> ReadStreamUnits(std::string_view text) {
  if (text == "field") return StreamUnits{{"psi", "Mcf", "bbl", "bbl"}};
  if (text == "metric") return StreamUnits{{"bar", "Sm3", "Sm3", "Sm3"}};
  StreamUnits units;
  std::size_t from = 0;
  // Using <= lets an item after the last comma be read. A trailing comma or empty text yields an
  // empty item with no '=', and the parse fails.
  while (from <= text.size()) {
    // For "gas=Mcf,oil=bbl" the first comma is at 7, giving "gas=Mcf". The next search finds none,
    // takes the end (15) and gives "oil=bbl"; from then becomes 16 and the loop ends.
    const std::size_t comma = std::min(text.find(',', from), text.size());
    const std::string_view item = text.substr(from, comma - from);
    const std::size_t equals = item.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    const std::string_view name = item.substr(0, equals);
    const std::string_view unit = item.substr(equals + 1);
    int stream = -1;
    for (int i = 0; i < 4; ++i) {
      // The name must equal a stream's name exactly; its index selects the slot in names. A stream
      // named twice keeps the later unit.
      if (name == PlotStreamName(static_cast<PlotStream>(i))) stream = i;
    }
    if (stream < 0 || !IsUnitText(unit)) return std::nullopt;
    units.names[stream] = std::string(unit);
    from = comma + 1;
  }
  return units;
}

std::string RateUnit(const StreamUnits& units, PlotStream stream) {
  // An unknown unit stays empty, so WithUnit adds nothing; pressure keeps its own unit, such as
  // "psi", while gas "Mcf" becomes "Mcf/d".
  if (!units.Known(stream) || stream == PlotStream::Pressure) return units.Of(stream);
  return units.Of(stream) + "/d";
}

std::string VolumeUnit(const StreamUnits& units, PlotStream stream) { return units.Of(stream); }

std::string WithUnit(std::string_view label, const std::string& unit) {
  std::string text(label);
  if (!unit.empty()) text += " (" + unit + ")";
  return text;
}

}  // namespace wellrun
