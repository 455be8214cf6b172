#include "reports/ListWell.h"

#include "base/Rounding.h"
#include "console/Printout.h"
#include "formats/PrintUsing.h"

namespace wellrun {

namespace {

constexpr const char* PressureTemplate = "###,###";
constexpr const char* GasTemplate = "######,###";
constexpr const char* ValueTemplate = "####,###.##";

// Where the number columns start on the screen and on the printer.
struct ListingColumns {
  int pressure, gas, oil, water, gor, date;
  const char* heading;
};

constexpr ListingColumns ScreenColumns{
    17,
    29,
    40,
    54,
    69,
    70,
    "DATE           PRESSURE            GAS         OIL         WATER            GOR"};
constexpr ListingColumns PrinterColumns{
    17,
    29,
    41,
    53,
    65,
    66,
    "DATE           PRESSURE            GAS          OIL       WATER         GOR"};

// One number in its template, at its column.
template <typename Device>
void Field(Device& out, int column, const char* tmpl, double value) {
  out.Tab(column);
  out.Print(PrintUsing(tmpl, value));
}

// The header and rows of both passes are the same sequence of print items;
// only the device, the columns and the colours differ. The screen changes
// colour through this hook; the printer has none.
template <typename Device, typename Colour>
void PrintHeader(Device& out, const ProgramState& state, const std::string& date,
                 const ListingColumns& at, Colour colour) {
  colour(14);
  out.Print(state.WorkingFileName);
  out.Zone();
  out.Zone();
  out.Print("Points: ");
  out.PrintNumber(state.RecordCount);
  out.Tab(at.date);
  out.Print(date);
  out.EndLine();
  colour(11);
  out.EndLine();
  out.Print(at.heading);
  out.EndLine();
  out.EndLine();
}

template <typename Device, typename Colour>
void PrintRow(Device& out, const WellRecord& record, const ListingColumns& at, Colour colour) {
  colour(14);
  out.Print(record.date);
  colour(10);
  Field(out, at.pressure, PressureTemplate, record.pressure);
  Field(out, at.gas, GasTemplate, record.gas);
  Field(out, at.oil, ValueTemplate, record.oil);
  Field(out, at.water, ValueTemplate, record.water);
  colour(15);
  Field(out, at.gor, ValueTemplate, Gor(record));
  out.EndLine();
}

template <typename Device>
void PrintTotals(Device& out, const ListingTotals& totals, double count, const ListingColumns& at) {
  out.EndLine();
  out.Print("TOTALS:");
  Field(out, at.gas, GasTemplate, totals.gas);
  Field(out, at.oil, ValueTemplate, totals.oil);
  Field(out, at.water, ValueTemplate, totals.water);
  out.EndLine();
  out.EndLine();
  out.Print("AVERAGE:");
  Field(out, at.pressure, PressureTemplate, totals.pressure / count);
  Field(out, at.gas, GasTemplate, totals.gas / count);
  Field(out, at.oil, ValueTemplate, totals.oil / count);
  Field(out, at.water, ValueTemplate, totals.water / count);
  out.EndLine();
}

}  // namespace

ListingTotals TotalsOf(const ProgramState& state) {
  ListingTotals totals;
  const int count = ToWhole(state.RecordCount);
  for (int row = 1; row <= count; ++row) {
    const WellRecord& record = state.WellTable[row];
    totals.pressure += record.pressure;
    totals.gas += record.gas;
    totals.oil += record.oil;
    totals.water += record.water;
  }
  return totals;
}

void PrintListing(Printout& printer, const ProgramState& state, const std::string& date) {
  const auto noColour = [](int) {};
  PrintHeader(printer, state, date, PrinterColumns, noColour);
  const int count = ToWhole(state.RecordCount);
  for (int row = 1; row <= count; ++row) {
    PrintRow(printer, state.WellTable[row], PrinterColumns, noColour);
  }
  PrintTotals(printer, TotalsOf(state), state.RecordCount, PrinterColumns);
}

void ListWell(Console& console, const ProgramState& state) {
  if (state.RecordCount == 0) return;
  const auto colour = [&console](int foreground) { console.Colour(foreground); };
  const std::string date = console.DateText();

  const ListingTotals totals = TotalsOf(state);
  console.Cls();
  PrintHeader(console, state, date, ScreenColumns, colour);
  console.ViewPrint(5, 24);
  const int count = ToWhole(state.RecordCount);
  for (int row = 1; row <= count; ++row)
    PrintRow(console, state.WellTable[row], ScreenColumns, colour);
  PrintTotals(console, totals, state.RecordCount, ScreenColumns);
  console.Colour(13);
  console.EndLine();
  console.Tab(30);
  console.PrintLine("PRESS <P> TO PRINT DATA");

  const std::string key = console.WaitKey();
  if (key == "P" || key == "p") {
    Printout printer;
    printer.WhileWaiting([&console] { console.CheckBreak(); });
    PrintListing(printer, state, date);
  }
  console.ViewPrintReset();
}

}  // namespace wellrun
