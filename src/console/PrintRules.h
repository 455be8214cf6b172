// The column rules of printing, shared by the text screen and the printer:
// items that do not fit start a new line, print zones of 14 columns, tabs
// to a column, line ends.
#pragma once

#include <cstdint>
#include <string_view>

namespace wellrun {

// A line-oriented output that the rules drive: the screen or the printer.
class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  // Current 1-based column; Width() + 1 once the last column has been written.
  virtual int Column() const = 0;
  virtual int Width() const = 0;
  // Writes one character at the cursor and advances, wrapping to a new line
  // first when the cursor stands past the last column.
  virtual void PutChar(std::uint8_t ch) = 0;
  virtual void NewLine() = 0;
};

constexpr int PrintZoneWidth = 14;

// One printed item: starts a new line first when it does not fit in the rest
// of the line and the cursor is not in column 1.
void PrintItem(PrintDevice& device, std::string_view text);
// The comma separator: to the start of the next print zone when that whole
// zone fits on the line, otherwise a line end.
void NextZone(PrintDevice& device);
// A tab to column n, taken as ((n - 1) mod width) + 1; blanks up to it, after
// a line end when the cursor already stands past it.
void TabTo(PrintDevice& device, int column);

}  // namespace wellrun
