// The units an export's header names for a column (Sm3, m3, kSm3, bbl, stb,
// Mcf, Mscf, MMcf, scf, psi, bar, kPa, MPa, and rates per day: /d, BOPD,
// Mcf/d), and the factors that turn them into field units (bbl, Mcf, psi)
// or metric ones (Sm3, bar).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wellrun {

enum class Unit { None, Sm3, M3, KSm3, Bbl, Stb, Mcf, Mscf, MMcf, Scf, Psi, Bar, KPa, MPa };

// What a unit measures.
enum class Quantity { None, Volume, GasVolume, LiquidVolume, Pressure };

// The well item a unit word names by itself (BOPD is oil, Mcf gas).
enum class UnitItem { None, Gas, Oil, Water };

struct UnitWord {
  Unit unit = Unit::None;
  bool perDay = false;
  UnitItem item = UnitItem::None;
};

// The unit one lower-case word of a header spells ("bbl/d", "sm3", "bopd",
// "/d" for a rate alone); nothing for a word that is no unit.
std::optional<UnitWord> UnitOfWord(std::string_view word);

Quantity QuantityOf(Unit unit);

// The unit as the summary writes it ("Sm3", "Mcf").
std::string_view UnitName(Unit unit);

// Which units the import writes: the export's own, or converted.
enum class UnitSystem { AsExported, Field, Metric };

// The unit a column of the unit `from` is written in for an item under a
// unit system, and the factor its readings are multiplied by. Gas volumes
// become Mcf or Sm3, liquids bbl or Sm3, pressures psi or bar.
struct UnitChange {
  Unit to = Unit::None;
  double factor = 1;
};
UnitChange ConvertedUnit(Unit from, bool gas, UnitSystem system);

}  // namespace wellrun
