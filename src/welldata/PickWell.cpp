// The well picker: the directory listing on the screen, a cursor moved over
// it in steps of one entry, and the name read back off the screen cells.
#include "welldata/PickWell.h"

#include "base/Failure.h"
#include "console/Console.h"
#include "console/PrintFileListing.h"
#include "model/ProgramState.h"
#include "welldata/WellDirectory.h"

namespace wellrun {

namespace {

constexpr int ColumnStep = 18;  // the width of one listing entry
constexpr int FirstRow = 12;    // the first listing entry
constexpr int BlockStart = 1;   // the block-shaped cursor
constexpr int BlockEnd = 31;
constexpr int LastColumn = 70;  // beyond it the cursor wraps to column 1 of the next row
constexpr int LastRow = 24;     // beyond it (or above row 1) the cursor goes to row 1
constexpr int NameCells = 8;    // the cells read back as the well's base name

void DrawPicker(Console& console, const ProgramState& state) {
  console.Cls();
  console.Colour(15);
  console.Locate(1, 15);
  console.PrintLine("             WELLS ON DATA FILE");
  console.Colour(11);
  console.Locate(3, 15);
  console.PrintLine(" Place the cursor under the first letter of   ");
  console.Locate(4, 15);
  console.PrintLine("of the well you want to run and press enter:");
  console.Colour(14);
  console.Locate(6, 26);
  console.PrintLine("DRIVE " + state.Configuration.WellPath);
  console.Locate(FirstRow - 1, 1);
  console.SetCursor(true, BlockStart, BlockEnd);
  console.Colour(10);
  RequireWellDirectory(state.Configuration, FailureCode::FileNotFound);
  PrintFileListing(console, state.Configuration.WellPath, "*.TXT");
}

}  // namespace

std::string PickWell(Console& console, const ProgramState& state) {
  DrawPicker(console, state);
  int row = FirstRow;
  int col = 1;
  console.Locate(row, col);
  console.SetCursor(true, BlockStart, BlockEnd);
  for (;;) {
    std::string key;
    while (key.empty()) key = console.PollKey();
    if (key == Keys::Escape) throw ProgramEnd{0};
    if (key == Keys::Down) ++row;
    if (key == Keys::Up) --row;
    if (key == Keys::Left || key == Keys::ShiftTab) col -= ColumnStep;
    if (key == Keys::Right || key == Keys::Tab) col += ColumnStep;
    if (col < 1) {
      col = 1;
      --row;
    }
    if (col > LastColumn) {
      col = 1;
      ++row;
    }
    if (row < 1 || row > LastRow) row = 1;
    console.Locate(row, col);
    console.SetCursor(true, BlockStart, BlockEnd);
    if (key == Keys::Enter) break;
  }

  // The name is the eight cells under and after the cursor, whatever they hold.
  std::string name;
  for (int i = 0; i < NameCells; ++i)
    name.push_back(static_cast<char>(console.CharAt(row, col + i)));
  name += ".TXT";

  console.Locate(23, 10);
  console.SetCursor(true, 7);
  console.PrintLine(">>>> LOADING PROGRAM " + name + " <<<<");
  console.PrintLine(name);
  return name;
}

}  // namespace wellrun
