// Header words read by meaning: the item a column holds, its unit, rates,
// the well names and injection columns that are never production.
#include <gtest/gtest.h>

#include "exports/SpreadsheetColumns.h"

namespace wellrun {
namespace {

// Each header goes through MeaningOf, which must give the item the column holds, the unit spelled
// in it and whether it holds a per-day rate, shown by /d, per day or a word like BOPD.
TEST(SheetColumns, HeaderWords) {
  const struct {
    const char* header;
    // std::nullopt means no production item: injection, temperature, ratios, cumulative totals,
    // hours and well names land here, yet a unit may still be read, as Water Injection (bbl) keeps
    // Bbl and Oil (Mcf) keeps Mcf though it does not fit oil.
    std::optional<WellItem> item;
    Unit unit;
    bool rates;
  } cases[] = {
      {"Date", WellItem::Date, Unit::None, false},
      {"DATEPRD", WellItem::Date, Unit::None, false},
      {"Production Date", WellItem::Date, Unit::None, false},
      {"Report Date", WellItem::Date, Unit::None, false},
      {"Month", WellItem::Date, Unit::None, false},
      {"Period", WellItem::Date, Unit::None, false},
      {"Pressure", WellItem::Pressure, Unit::None, false},
      {"Tubing Pressure (psi)", WellItem::Pressure, Unit::Psi, false},
      {"AVG_DOWNHOLE_PRESSURE", WellItem::Pressure, Unit::None, false},
      {"AVG_WHP_P", WellItem::Pressure, Unit::None, false},
      {"Casing", WellItem::Pressure, Unit::None, false},
      {"BHP [bar]", WellItem::Pressure, Unit::Bar, false},
      {"PSI", WellItem::Pressure, Unit::Psi, false},
      {"THP kPa", WellItem::Pressure, Unit::KPa, false},
      {"BORE_OIL_VOL", WellItem::Oil, Unit::None, false},
      {"BORE_GAS_VOL", WellItem::Gas, Unit::None, false},
      {"BORE_WAT_VOL", WellItem::Water, Unit::None, false},
      {"Oil Rate (bbl/d)", WellItem::Oil, Unit::Bbl, true},
      {"OilVolume", WellItem::Oil, Unit::None, false},
      {"Gas [Mcf]", WellItem::Gas, Unit::Mcf, false},
      {"Gas Mcf/d", WellItem::Gas, Unit::Mcf, true},
      {"MCF", WellItem::Gas, Unit::Mcf, false},
      {"BOPD", WellItem::Oil, Unit::Bbl, true},
      {"bwpd", WellItem::Water, Unit::Bbl, true},
      {"Condensate (Sm3)", WellItem::Oil, Unit::Sm3, false},
      {"Gas production kSm3", WellItem::Gas, Unit::KSm3, false},
      {"Water (m3/d)", WellItem::Water, Unit::M3, true},
      {"WTR stb", WellItem::Water, Unit::Stb, false},
      {"Oil per day", WellItem::Oil, Unit::None, true},
      {"Water (bbl) [allocated, see note 3]", WellItem::Water, Unit::Bbl, false},
      // Never production, or no item at all.
      {"BORE_WI_VOL", std::nullopt, Unit::None, false},
      {"Water Injection (bbl)", std::nullopt, Unit::Bbl, false},
      {"GAS INJ", std::nullopt, Unit::None, false},
      {"AVG_DOWNHOLE_TEMPERATURE", std::nullopt, Unit::None, false},
      {"AVG_DP_TUBING", std::nullopt, Unit::None, false},
      {"AVG_CHOKE_SIZE_P", std::nullopt, Unit::None, false},
      {"Gas Oil Ratio", std::nullopt, Unit::None, false},
      {"Oil (Mcf)", std::nullopt, Unit::Mcf, false},
      {"Gas (psi)", std::nullopt, Unit::Psi, false},
      {"Cum Oil", std::nullopt, Unit::None, false},
      {"ON_STREAM_HRS", std::nullopt, Unit::None, false},
      {"Days On", std::nullopt, Unit::None, false},
      {"WELL_TYPE", std::nullopt, Unit::None, false},
      {"Well Name", std::nullopt, Unit::None, false},
  };
  for (const auto& c : cases) {
    const ColumnMeaning meaning = MeaningOf(c.header);
    EXPECT_EQ(meaning.item, c.item) << c.header;
    EXPECT_EQ(meaning.unit, c.unit) << c.header;
    // rates is compared only when an item was found, so the nullopt cases carry false without it
    // being checked.
    if (c.item) {
      EXPECT_EQ(meaning.rates, c.rates) << c.header;
    }
  }
  // Beyond the item, MeaningOf flags an injected volume, a column naming the well, and hours as an
  // optional: true for hours on stream, false for days on, empty when the header tells neither.
  EXPECT_TRUE(MeaningOf("BORE_WI_VOL").injection);
  for (const char* name :
       {"Well Name", "WELL_BORE_CODE", "NPD_WELL_BORE_NAME", "Wellbore", "UWI", "API No"}) {
    EXPECT_TRUE(MeaningOf(name).wellName) << name;
  }
  // A header that only contains Well, or names the field or the well type, is no well name column.
  for (const char* name : {"WELL_TYPE", "Well Oil", "Wells", "Field Name"}) {
    EXPECT_FALSE(MeaningOf(name).wellName) << name;
  }
  EXPECT_EQ(MeaningOf("ON_STREAM_HRS").hours, true);
  EXPECT_EQ(MeaningOf("Days On").hours, false);
  EXPECT_EQ(MeaningOf("Uptime").hours, std::nullopt);
}

// The columns of a whole header: the best match per item, the others
// named; by hand by name or position; pressure may be missing.
TEST(SheetColumns, Maps) {
  // MapColumns keeps one column per item and lists the other candidates for it, so
  // AVG_DOWNHOLE_PRESSURE at index 3 wins and the pressures at 4 and 5 are kept as others.
  const std::vector<std::string> header = {
      "DATEPRD",      "WELL_BORE_CODE",    "ON_STREAM_HRS", "AVG_DOWNHOLE_PRESSURE",
      "AVG_WHP_P",    "AVG_ANNULUS_PRESS", "BORE_OIL_VOL",  "BORE_GAS_VOL",
      "BORE_WAT_VOL", "BORE_WI_VOL"};
  ColumnMap map;
  // An empty string means success; any other result is the message for the user, and the map is
  // filled in place.
  ASSERT_EQ(MapColumns(&header, {}, map), "");
  EXPECT_EQ(map.Of(WellItem::Date).column, 0U);
  EXPECT_EQ(map.Of(WellItem::Pressure).column, 3U);
  EXPECT_EQ(map.Of(WellItem::Pressure).others, (std::vector<std::size_t>{4, 5}));
  EXPECT_EQ(map.Of(WellItem::Oil).column, 6U);
  EXPECT_EQ(map.Of(WellItem::Gas).column, 7U);
  EXPECT_EQ(map.Of(WellItem::Water).column, 8U);
  EXPECT_EQ(WellNameColumns(header), std::vector<std::size_t>{1});

  ColumnRequest request;
  // A column may be named by header word in any case, as avg_whp_p finds index 4, or by 1-based
  // position, so water=9 and uptime 3 become indexes 8 and 2.
  request.columns = "pressure=avg_whp_p,water=9";
  request.wellColumn = "WELL_BORE_CODE";
  request.uptime = "3";
  ASSERT_EQ(MapColumns(&header, request, map), "");
  EXPECT_EQ(map.Of(WellItem::Pressure).column, 4U);
  EXPECT_EQ(map.Of(WellItem::Water).column, 8U);
  EXPECT_EQ(map.well, 1U);
  EXPECT_EQ(map.uptime, 2U);

  const std::vector<std::string> noPressure = {"Date", "Oil", "Gas", "Water"};
  ASSERT_EQ(MapColumns(&noPressure, {}, map), "");
  // Pressure may be missing without error, leaving its column empty, while a missing date or water
  // is refused below.
  EXPECT_FALSE(map.Of(WellItem::Pressure).column);

  // Each refusal is the full message: water may be declined with water=-, the date may not, and an
  // item given twice, a position past the last column or a key outside the five items is refused.
  const struct {
    std::vector<std::string> header;
    const char* columns;
    const char* problem;
  } refused[] = {
      {{"Date", "Oil", "Gas"},
       "",
       "the header names no column for water; give --columns water=NAME (or water=- for none)"},
      {{"Oil", "Gas", "Water"},
       "",
       "the header names no column for date; give --columns date=NAME"},
      {{"Date", "Oil", "Gas"}, "water=Wat", "--columns: water: the header has no column \"Wat\""},
      {{"Date", "Oil", "Gas"}, "water=7", "--columns: water: the header has only 3 columns"},
      {{"Date", "Oil", "Gas"},
       "psi=2",
       "--columns: \"psi=2\" is not one of date=, pressure=, gas=, "
       "oil=, water="},
      {{"Date", "Oil", "Gas"}, "date=-", "--columns: the date needs a column"},
      {{"Date", "Oil", "Gas"}, "oil=2,oil=3", "--columns: oil is given twice"},
  };
  for (const auto& c : refused) {
    ColumnRequest r;
    r.columns = c.columns;
    EXPECT_EQ(MapColumns(&c.header, r, map), c.problem) << c.columns;
  }
  // Water left out by hand is none; a name may hold a comma.
  const std::vector<std::string> commas = {"Date", "Oil, bbl", "Gas"};
  // The comma inside Oil, bbl stays part of the name: oil still resolves to index 1, and only
  // ,water= starts the next entry.
  ColumnRequest r;
  r.columns = "oil=Oil, bbl,water=-";
  ASSERT_EQ(MapColumns(&commas, r, map), "");
  EXPECT_EQ(map.Of(WellItem::Oil).column, 1U);
  EXPECT_FALSE(map.Of(WellItem::Water).column);

  // Without a header: the well file's order, a list, or positions only.
  ASSERT_EQ(MapColumns(nullptr, {}, map), "");
  // With no header row MapColumns assumes the well file's fixed order, puts water at index 4 and
  // marks that rows must have exactly that width; a column given by name is then refused, since
  // only positions can be resolved.
  EXPECT_TRUE(map.exactWidth);
  EXPECT_EQ(map.Of(WellItem::Water).column, 4U);
  r.columns = "date=1,gas=oil";
  EXPECT_EQ(MapColumns(nullptr, r, map),
            "--columns: gas: \"oil\" names a column, but the file has no header row; give its "
            "position (1 for the first)");
}

}  // namespace
}  // namespace wellrun
