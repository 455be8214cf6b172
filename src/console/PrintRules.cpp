/*
 * Drives any PrintDevice through PutChar and NewLine alone, so the screen and the printer wrap
 * alike.
 */
#include "console/PrintRules.h"

namespace wellrun {

void PrintItem(PrintDevice& device, std::string_view text) {
  if (text.empty()) return;
  const int column = device.Column();
  // An item at column 1 is never moved, even when it is longer than the line.
  if (column > 1 && column + static_cast<int>(text.size()) - 1 > device.Width()) {
    device.NewLine();
  }
  for (char ch : text) device.PutChar(static_cast<std::uint8_t>(ch));
}

void NextZone(PrintDevice& device) {
  const int column = device.Column();
  // From column 60, next is 71, whose zone would end at 84, past 80 columns: a line end.
  const int next = ((column - 1) / PrintZoneWidth + 1) * PrintZoneWidth + 1;
  if (column > device.Width() || next + PrintZoneWidth - 1 > device.Width()) {
    device.NewLine();
    return;
  }
  while (device.Column() < next) device.PutChar(' ');
}

void TabTo(PrintDevice& device, int column) {
  const int width = device.Width();
  // Wraps any column, zero or negative too: on 80 columns 0 maps to 80 and 81 to 1.
  const int target = ((column - 1) % width + width) % width + 1;
  if (device.Column() > target) device.NewLine();
  while (device.Column() < target) device.PutChar(' ');
}

}  // namespace wellrun
