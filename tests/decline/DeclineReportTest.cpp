/*
 * Checks the decline report's three outputs, text, JSON and CSV, against exact strings or values
 * pulled out by regular expressions. Each test builds a well's rows in memory, runs AnalyseDecline
 * on them with chosen DeclineOptions, and hands the resulting DeclineAnalysis to
 * DeclineReportText, DeclineReportJson or DeclineCsvLine. The halving well gives known numbers;
 * WellOf turns a known curve into monthly volumes, so a fit can be checked against the parameters
 * that made it. A history too short to fit must still give a report that carries its reason.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>

#include "decline/DeclineReport.h"
#include "model/WellFile.h"
#include "support/HalvingWell.h"

namespace wellrun {
namespace {

// Two years of monthly gas halving each year (see HalvingGas); one shut-in
// month and one row without a date.
WellFileContent HalvingWell() {
  WellFileContent well;
  const std::vector<testing::MonthOfGas> gas = testing::HalvingGas(25);
  for (int row = 1; row <= 25; ++row) {
    const testing::MonthOfGas& month = gas[static_cast<std::size_t>(row - 1)];
    well.rows[row].date = month.date;
    // Row 5 is a shut-in month, so the report counts one row left out for zero production.
    well.rows[row].gas = row == 5 ? 0 : static_cast<float>(month.volume);
  }
  // Row 25 keeps its volume but loses its date, so it is left out of the fit as undated while its
  // volume still counts in the cumulative.
  well.rows[25].date = "later";
  well.recordCount = 25;
  return well;
}

// Uses the default range settings, which the expected text shows as 1000 resampled histories with
// seed 1.
DeclineAnalysis Analysis(DeclineModel model) {
  DeclineOptions options;
  options.model = model;
  options.years = 3;
  const WellFileContent well = HalvingWell();
  return AnalyseDecline(well.rows, well.recordCount, options);
}

TEST(DeclineReport, TextShowsTheFitAndTheForecast) {
  // The cumulative holds the undated row's volume too; the forecast halves each
  // calendar year (1/01/2024 is exactly four years of 365.25 days after the start).
  EXPECT_EQ(DeclineReportText("HALVING.TXT", Analysis(DeclineModel::Exponential), true),
            "Well          HALVING.TXT\n"
            "Stream        gas, readings as volumes\n"
            "Rows          23 fitted; left out: 1 with zero or missing production, 1 without a "
            "readable date\n"
            "Model         exponential\n"
            "qi            1000 a day at 1/01/2020\n"
            "Di            0.6931 a year nominal, effective 50.0 % a year secant, 50.0 % tangent\n"
            "b             0.000\n"
            "Terminal      6.0 % a year effective, not used by an exponential decline\n"
            "Fit           RMSE 0.0000 of ln(rate), R-squared 1.0000\n"
            "Cumulative    378924 to 12/31/2021\n"
            "Remaining     115167\n"
            "EUR           494091\n"
            "EUR range     P90 494091, P50 494091, P10 494091 (1000 resampled histories, seed 1)\n"
            "Limit         10 a day, not reached within 3 years\n"
            "Flags         none\n"
            "\n"
            "Year  Ends          Rate a day          Volume      Cumulative\n"
            "   1  12/31/2022       124.941           65774          444698\n"
            "   2  12/31/2023          62.5           32903          477601\n"
            "   3  12/31/2024       31.2056           16490          494091\n");
}

// A horizon of N years is N calendar years: N rows, the last ending on the
// day before the Nth anniversary, whose printed volumes add up to the printed
// Remaining (a year of 365.25 days once left a second row a quarter of a day
// long).
TEST(DeclineReport, HorizonOfNYearsHoldsNRowsThatMakeTheRemaining) {
  const WellFileContent well = HalvingWell();
  for (const int years : {1, 2, 7}) {
    DeclineOptions options;
    options.model = DeclineModel::Exponential;
    options.years = years;
    // A limit this low is never reached, so every forecast runs to the full horizon and the row
    // count equals years.
    options.limitRate = 0.001;  // not reached
    // No resampling is needed for row counts and sums, and skipping it keeps the loop quick.
    options.range.samples = 0;
    const std::string text = DeclineReportText(
        "HALVING.TXT", AnalyseDecline(well.rows, well.recordCount, options), true);
    // Captures the year number, its end date and its volume; the rate may print in exponent form.
    // The lookahead leaves the closing newline unconsumed, so it can start the next row's match.
    const std::regex row("\n *([0-9]+)  ([0-9/]+) +[0-9.e+]+ +([0-9]+) +[0-9]+(?=\n)");
    int rows = 0;
    long sum = 0;
    std::string lastEnd;
    for (std::sregex_iterator it(text.begin(), text.end(), row), end; it != end; ++it) {
      ++rows;
      sum += std::stol((*it)[3]);
      lastEnd = (*it)[2];
    }
    EXPECT_EQ(rows, years) << text;
    // The history ends 12/31/2021, so with calendar-year rows the last one ends on 12/31/(2021 +
    // years), for example 12/31/2028 for 7 years.
    EXPECT_EQ(lastEnd, "12/31/" + std::to_string(2021 + years)) << text;
    std::smatch remaining;
    ASSERT_TRUE(std::regex_search(text, remaining, std::regex("\nRemaining +([0-9]+)\n")));
    // Compares whole printed numbers, so the rounding of each printed volume has to add up to the
    // printed Remaining.
    EXPECT_EQ(sum, std::stol(remaining[1])) << text;
  }
}

TEST(DeclineReport, TextNamesTheModelsCompared) {
  // With Auto the report names the model picked and the AICc of all three candidates.
  const std::string text = DeclineReportText("HALVING.TXT", Analysis(DeclineModel::Auto), false);
  EXPECT_NE(text.find("\nModel         exponential, chosen by AICc (exponential -628.3, harmonic "
                      "-114.5, hyperbolic -625.3)\n"),
            std::string::npos)
      << text;
}

TEST(DeclineReport, JsonAndCsv) {
  // An exponential fit of exactly halving data, so the range's P90, P50 and P10 all equal the
  // single EUR.
  const DeclineAnalysis analysis = Analysis(DeclineModel::Exponential);
  // The error of an exact fit is rounding noise: its digits are not compared.
  const std::string json = std::regex_replace(DeclineReportJson("HALVING.TXT", analysis),
                                              std::regex("\"rmse\":[^,]*"), "\"rmse\":R");
  EXPECT_EQ(
      json,
      "{\"well\":\"HALVING.TXT\",\"stream\":\"gas\",\"fitted\":true,\"model\":\"exponential\","
      "\"start\":\"1/01/2020\",\"qi\":1000,\"di_nominal\":0.6931472,\"di_effective\":0.5,"
      "\"di_tangent\":0.5,\"b\":0,\"terminal_effective\":0.06,\"switch_years\":null,"
      "\"rows_fitted\":23,\"fit_from\":\"1/2020\",\"fit_to\":\"12/2021\",\"rows_zero\":1,"
      "\"rows_undated\":1,\"rmse\":R,\"r_squared\":1,\"end\":\"12/31/2021\","
      "\"cumulative\":378923.5,\"remaining\":115167.6,\"eur\":494091.1,\"eur_p90\":494091.1,"
      "\"eur_p50\":494091.1,\"eur_p10\":494091.1,\"range_samples\":1000,\"seed\":1,"
      "\"limit_rate\":10,\"years_to_limit\":null,\"flags\":[],\"forecast\":["
      "{\"year\":1,\"ends\":\"12/31/2022\",\"rate\":124.9407,\"volume\":65774.35,"
      "\"cumulative\":444697.9,\"rate_p90\":124.9407,\"rate_p50\":124.9407,"
      "\"rate_p10\":124.9407},"
      "{\"year\":2,\"ends\":\"12/31/2023\",\"rate\":62.5,\"volume\":32902.78,"
      "\"cumulative\":477600.7,\"rate_p90\":62.5,\"rate_p50\":62.5,\"rate_p10\":62.5},"
      "{\"year\":3,\"ends\":\"12/31/2024\",\"rate\":31.20555,\"volume\":16490.43,"
      "\"cumulative\":494091.1,\"rate_p90\":31.20555,\"rate_p50\":31.20555,"
      "\"rate_p10\":31.20555}]}\n");
  // The empty fields are the columns of parameters an exponential curve does not have, plus switch
  // and limit values that are absent.
  EXPECT_EQ(DeclineCsvLine("HALVING.TXT", analysis),
            "\"HALVING.TXT\",gas,exponential,1000,0.693147,0.5,0.0000,,,,,378924,115167,494091,"
            "494091,494091,494091,1.0000,1/2020,12/2021,\"\"\n");
  // One column for each of the header's.
  auto columns = [](const std::string& line) { return std::count(line.begin(), line.end(), ','); };
  // Equal comma counts mean equal column counts, provided no quoted field holds a comma, and
  // HALVING.TXT holds none.
  EXPECT_EQ(columns(DeclineCsvLine("HALVING.TXT", analysis)), columns(DeclineCsvHeader));
}

// Monthly volumes from 1/2020 of a curve, ten years of them.
WellFileContent WellOf(const DeclineCurve& curve) {
  WellFileContent well;
  // Each month starts where the last one ended, so the volumes tile the curve with no gap or
  // overlap.
  double start = 0;
  for (int row = 1; row <= 120; ++row) {
    const int month = (row - 1) % 12 + 1, year = 2020 + (row - 1) / 12;
    // Years divisible by four are leap years across 2020 to 2029.
    const bool leap = year % 4 == 0;
    const int days = month == 2 ? (leap ? 29 : 28)
                                : (month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31);
    // Calendar days are turned into years of DaysPerYear days, the same measure the curve's time
    // uses.
    const double end = start + days / DaysPerYear;
    well.rows[row].date = std::to_string(month) + "/" + std::to_string(year);
    // Each volume is the curve's exact integral over its month, so a correct fit gives back the
    // curve's own parameters.
    well.rows[row].gas = static_cast<float>(curve.Cumulative(end) - curve.Cumulative(start));
    start = end;
  }
  well.recordCount = 120;
  return well;
}

// Each model's own parameters, by their names, in the report, the JSON and
// the CSV.
TEST(DeclineReport, EachModelShowsItsOwnParameters) {
  const struct {
    DeclineModel model;
    DeclineCurve curve;
    std::vector<std::string> lines;
    const char* json;
    const char* columns;
  } cases[] = {
      {DeclineModel::Stretched,
       DeclineCurve::Stretched(1000, 0.5, 0.4),
       {"qi            1000 a day at 1/01/2020\n", "tau           0.5 years\n",
        "n             0.400\n"},
       "\"qi\":1000,\"tau_years\":0.5,\"n\":0.4,",
       ",sepd,1000,,,,0.5,0.4000,,,"},
      {DeclineModel::Duong,
       DeclineCurve::Duong(300, 0.73, 1.2),
       {"q1            300 a day one year after 1/01/2020\n", "a             0.73 a year^(1-m)\n",
        "m             1.200\n"},
       "\"q1\":300,\"a\":0.73,\"m\":1.2,",
       ",duong,300,,,,,,0.73,1.2000,"},
  };
  for (const auto& c : cases) {
    const WellFileContent well = WellOf(c.curve);
    DeclineOptions options;
    options.model = c.model;
    // The generating curves have no terminal decline, so none is imposed on the fit either.
    options.terminalEffective = 0;
    options.range.samples = 0;
    const DeclineAnalysis analysis = AnalyseDecline(well.rows, well.recordCount, options);
    // On failure the analysis's reason is printed to show why the fit was refused.
    ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << analysis.reason;
    const std::string text = DeclineReportText("W.TXT", analysis, false);
    for (const std::string& line : c.lines) {
      EXPECT_NE(text.find(line), std::string::npos) << line << text;
    }
    EXPECT_NE(DeclineReportJson("W.TXT", analysis).find(c.json), std::string::npos)
        << DeclineReportJson("W.TXT", analysis);
    EXPECT_NE(DeclineCsvLine("W.TXT", analysis).find(c.columns), std::string::npos)
        << DeclineCsvLine("W.TXT", analysis);
  }
}

TEST(DeclineReport, HistoriesNotFittedGiveTheirReason) {
  WellFileContent well = HalvingWell();
  // Only two rows are read, one short of the three a fit needs, so the verdict is TooFewRows.
  well.recordCount = 2;
  const DeclineAnalysis analysis = AnalyseDecline(well.rows, well.recordCount, DeclineOptions{});
  // A refused fit's JSON holds only the well, stream, fitted flag and reason. The quotes in the
  // name are escaped with backslashes.
  EXPECT_EQ(DeclineReportJson("A \"B\".TXT", analysis),
            "{\"well\":\"A \\\"B\\\".TXT\",\"stream\":\"gas\",\"fitted\":false,"
            "\"reason\":\"2 good rows of gas; a decline fit needs at least 3\"}\n");
  // The CSV doubles each quote inside a quoted field, and leaves every fit column empty before the
  // reason.
  EXPECT_EQ(DeclineCsvLine("A \"B\".TXT", analysis),
            "\"A \"\"B\"\".TXT\",gas,,,,,,,,,,,,,,,,,,,\"2 good rows of gas; a decline fit needs "
            "at least 3\"\n");
}

}  // namespace
}  // namespace wellrun
