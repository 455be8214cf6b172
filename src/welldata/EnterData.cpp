#include "welldata/EnterData.h"

#include <algorithm>
#include <string>

#include "base/Ascii.h"
#include "base/Rounding.h"
#include "console/Console.h"
#include "model/Calendar.h"
#include "model/ProgramState.h"
#include "welldata/AppendNewRows.h"

namespace wellrun {

namespace {

// The four readings of a row as the entry screen heads them and asks for them.
struct Reading {
  const char* heading;
  int column;
  const char* prompt;
  float WellRecord::*value;
};

constexpr int DateColumn = 10;
constexpr Reading Readings[] = {
    {"Pressure", 20, "Pressure  ", &WellRecord::pressure},
    {"Gas", 30, "Gas       ", &WellRecord::gas},
    {"Oil", 40, "Oil       ", &WellRecord::oil},
    {"Water", 50, "Water     ", &WellRecord::water},
};

constexpr const char* RowQuestion = "<M> for Mistake, <E> to Exit, or Any other key to Continue.  ";
constexpr const char* TableFullNotice =
    "Row 2001 is the last one the well table can hold; entry ends with this row.";

// The top of the entry screen: the well, today's date and the row before the
// one about to be typed.
void ShowLastEntry(Console& console, const ProgramState& state, const WellRecord& previous) {
  console.Cls();
  console.Colour(14);
  console.Print(state.WorkingFileName);
  console.Tab(70);
  console.Print(console.DateText());
  console.EndLine();
  console.EndLine();
  console.Colour(15);
  console.PrintLine("Last entry:");
  console.EndLine();
  console.Colour(11);
  console.Tab(DateColumn);
  console.Print("Date");
  for (const Reading& reading : Readings) {
    console.Tab(reading.column);
    console.Print(reading.heading);
  }
  console.EndLine();
  console.EndLine();
  console.Colour(15);
  console.Tab(DateColumn);
  console.Print(previous.date);
  for (const Reading& reading : Readings) {
    console.Tab(reading.column);
    console.PrintNumber(previous.*reading.value);
  }
  console.EndLine();
  for (int line = 0; line < 5; ++line) console.EndLine();
  console.Colour(10);
  console.PrintLine("Enter new data:");
  console.EndLine();
}

// Tells the user, on the line below the row question, that the row on the
// screen is the last the table holds, so whatever the answer but M the entry
// ends with it. With no line below the question the notice stands above it.
void ShowTableFullNotice(Console& console) {
  const int questionRow = console.Text().cursor.row;
  console.Colour(14);
  if (questionRow < console.WindowBottom()) {
    console.Locate(questionRow + 1, 1);
    console.Print(TableFullNotice);
    console.Locate(questionRow, 1);
  } else {
    console.PrintLine(TableFullNotice);
  }
  console.Colour(13);
}

// The typed rows become part of the current well, shown whole in the charts.
void TakeIntoUse(ProgramState& state) {
  const int lastRow = ToWhole(state.LastNewRow);
  for (int row = ToWhole(state.RecordCount); row <= lastRow; ++row) {
    RaiseMaxReading(state.MaxReading, state.WellTable[row]);
  }
  state.RecordCount = state.LastNewRow;
  ShowWholeWell(state);
}

}  // namespace

void InputReadings(Console& console, WellRecord& record, std::string_view leadIn) {
  for (const Reading& reading : Readings) {
    record.*reading.value = console.InputNumber(std::string(leadIn) + reading.prompt);
  }
}

namespace {

// Asks for the date and rate modes, then takes rows from firstRow on until
// the user ends the entry; LastNewRow is the last row typed.
void TypeNewRows(Console& console, ProgramState& state, int firstRow) {
  WellTable& table = state.WellTable;
  int row = firstRow;

  console.Cls();
  console.Colour(15);
  console.PrintLine("DATA ENTRY FORMAT:");
  console.EndLine();
  console.EndLine();
  console.Colour(11);
  // M means typed dates; any other answer, the empty one included, automatic ones.
  const std::string DateMode =
      UpperCase(console.InputText("A = Auto Date function   M = Manual     ", false));
  std::string RateMode;
  if (DateMode != "M") {
    do {
      console.EndLine();
      RateMode =
          UpperCase(console.InputText("D = Daily Rates            M = Monthly Rates     ", false));
      console.PrintLine(RateMode);
    } while (RateMode != "D" && RateMode != "M");
  }

  // One entry screen per row; M redoes the row (an automatic date is made
  // again from the same previous row), E ends the entry with this row, and
  // so does the last row the table holds.
  for (;;) {
    const WellRecord& previous = table[row - 1];
    ShowLastEntry(console, state, previous);
    state.NextDate = previous.date;
    WellRecord& record = table[row];
    if (DateMode != "M") {
      state.NextDate = RateMode == "D" ? StepDay(state.NextDate) : StepMonth(state.NextDate);
      record.date = state.NextDate;
      console.Print("Date:     ");
      console.Print(record.date);
      console.EndLine();
    } else {
      record.date = console.LineInput("Date        ");
    }
    InputReadings(console, record, "");

    console.Colour(13);
    console.EndLine();
    const bool tableFull = row == MaxRows;
    if (tableFull) ShowTableFullNotice(console);
    const std::string answer = UpperCase(console.InputText(RowQuestion, false));
    if (answer == "M") continue;
    if (answer == "E" || tableFull) {
      state.LastNewRow = static_cast<float>(row);
      break;
    }
    ++row;
  }
}

}  // namespace

void EnterData(Console& console, ProgramState& state) {
  if (state.RecordCount == 0) return;
  // Rows a failed save left unsaved wait after RecordCount: the entry goes
  // on after them, so the save below writes them with the new rows. When
  // they fill the table, no row is left to type and the save comes at once.
  const int firstRow = ToWhole(std::max(state.RecordCount, state.LastUnsavedRow)) + 1;
  if (firstRow <= MaxRows) {
    TypeNewRows(console, state, firstRow);
  } else {
    state.LastNewRow = static_cast<float>(MaxRows);
  }

  // Saving and taking into use are two independent answers.
  console.Cls();
  console.Colour(11);
  if (IsYes(console.InputText("Would you like to save new data (Y or N)")))
    AppendNewRows(console, state);
  console.EndLine();
  console.EndLine();
  if (IsYes(console.InputText("Would you like to use new data now (Y or N)"))) TakeIntoUse(state);
}

}  // namespace wellrun
