/*
 * Turns a lower-case header word into a unit through the Spellings table, then tells what that
 * unit measures, how the summary writes it and how to convert it. UnitOfWord removes a per-day
 * suffix before the lookup, so "bbl/d" and "bopd" both come out as barrels per day. ConvertedUnit
 * goes through cubic metres or pascals: its factor is the source unit's ToBase divided by the
 * target's.
 */
#include "exports/SpreadsheetUnits.h"

#include <array>

namespace wellrun {

namespace {

struct Spelling {
  std::string_view word;
  UnitWord unit;
};

// The lookup needs the whole word to match, so plural and gauge forms such as "bbls" and "psia"
// have entries of their own.
constexpr std::array<Spelling, 27> Spellings = {{
    {"sm3", {Unit::Sm3}},
    {"m3", {Unit::M3}},
    {"ksm3", {Unit::KSm3}},
    {"bbl", {Unit::Bbl}},
    {"bbls", {Unit::Bbl}},
    {"stb", {Unit::Stb}},
    {"mcf", {Unit::Mcf, false, UnitItem::Gas}},
    {"mscf", {Unit::Mscf, false, UnitItem::Gas}},
    {"mmcf", {Unit::MMcf, false, UnitItem::Gas}},
    {"scf", {Unit::Scf, false, UnitItem::Gas}},
    {"psi", {Unit::Psi}},
    {"psia", {Unit::Psi}},
    {"psig", {Unit::Psi}},
    {"bar", {Unit::Bar}},
    {"bara", {Unit::Bar}},
    {"barg", {Unit::Bar}},
    {"kpa", {Unit::KPa}},
    {"mpa", {Unit::MPa}},
    {"bopd", {Unit::Bbl, true, UnitItem::Oil}},
    {"bpd", {Unit::Bbl, true}},
    {"bwpd", {Unit::Bbl, true, UnitItem::Water}},
    {"stbd", {Unit::Stb, true}},
    {"mcfd", {Unit::Mcf, true, UnitItem::Gas}},
    {"mscfd", {Unit::Mscf, true, UnitItem::Gas}},
    {"mmcfd", {Unit::MMcf, true, UnitItem::Gas}},
    {"scfd", {Unit::Scf, true, UnitItem::Gas}},
    {"", {Unit::None, true}},  // "/d" alone
}};

// The factor to cubic metres or pascals (the barrel and the cubic foot are
// defined in metres exactly).
constexpr double ToBase(Unit unit) {
  constexpr double Barrel = 0.158987294928;
  constexpr double CubicFoot = 0.028316846592;
  switch (unit) {
    case Unit::None: return 1;
    case Unit::Sm3:
    case Unit::M3: return 1;
    case Unit::KSm3: return 1000;
    case Unit::Bbl:
    case Unit::Stb: return Barrel;
    case Unit::Mcf:
    case Unit::Mscf: return 1000 * CubicFoot;
    case Unit::MMcf: return 1e6 * CubicFoot;
    case Unit::Scf: return CubicFoot;
    case Unit::Psi: return 6894.757293168361;
    case Unit::Bar: return 1e5;
    case Unit::KPa: return 1e3;
    case Unit::MPa: return 1e6;
  }
  return 1;
}

}  // namespace

std::optional<UnitWord> UnitOfWord(std::string_view word) {
  bool perDay = false;
  // At most one suffix is removed, so "bbl/d" is looked up as "bbl".
  for (const std::string_view day : {"/d", "/day"}) {
    if (word.ends_with(day)) {
      word.remove_suffix(day.size());
      perDay = true;
      break;
    }
  }
  for (const Spelling& spelling : Spellings) {
    if (spelling.word == word) {
      UnitWord unit = spelling.unit;
      // A per-day flag set in the table is kept without a suffix, so "bopd" is a rate by itself.
      unit.perDay = unit.perDay || perDay;
      // The empty entry only stands for a bare "/d" or "/day"; an empty word without a suffix is
      // no unit.
      if (unit.unit == Unit::None && !perDay) return std::nullopt;
      return unit;
    }
  }
  return std::nullopt;
}

Quantity QuantityOf(Unit unit) {
  switch (unit) {
    case Unit::None: return Quantity::None;
    case Unit::Sm3:
    case Unit::M3:
    case Unit::KSm3: return Quantity::Volume;
    case Unit::Bbl:
    case Unit::Stb: return Quantity::LiquidVolume;
    case Unit::Mcf:
    case Unit::Mscf:
    case Unit::MMcf:
    case Unit::Scf: return Quantity::GasVolume;
    case Unit::Psi:
    case Unit::Bar:
    case Unit::KPa:
    case Unit::MPa: return Quantity::Pressure;
  }
  return Quantity::None;
}

std::string_view UnitName(Unit unit) {
  constexpr std::array<std::string_view, 14> Names = {"",    "Sm3", "m3",   "kSm3", "bbl",
                                                      "stb", "Mcf", "Mscf", "MMcf", "scf",
                                                      "psi", "bar", "kPa",  "MPa"};
  // Indexed by the enum's value, so Names must follow Unit's order.
  return Names[static_cast<std::size_t>(unit)];
}

UnitChange ConvertedUnit(Unit from, bool gas, UnitSystem system) {
  // With AsExported or no unit, readings pass unchanged.
  if (system == UnitSystem::AsExported || from == Unit::None) return {from, 1};
  Unit to;
  if (QuantityOf(from) == Quantity::Pressure) {
    to = system == UnitSystem::Field ? Unit::Psi : Unit::Bar;
  } else if (system == UnitSystem::Metric) {
    to = Unit::Sm3;
  } else {
    to = gas ? Unit::Mcf : Unit::Bbl;
  }
  // m3 and Sm3 share a base factor, so a metric column in m3 keeps m3 with factor 1.
  if (to == from || (to == Unit::Sm3 && from == Unit::M3)) return {from, 1};
  // For example, bbl under Metric gives 0.158987294928 / 1, so 100 bbl become about 15.9 Sm3; psi
  // to bar gives 6894.757 / 1e5, about 0.0689.
  return {to, ToBase(from) / ToBase(to)};
}

}  // namespace wellrun
