/*
 * Shows a file notice below the current output, waits for a key, then restores the colours.
 */
#include "welldata/FileNotice.h"

#include "console/DetailLine.h"

namespace wellrun {

void ShowFileNotice(Console& console, std::string_view notice) {
  if (notice.empty()) return;
  // Saved first because the detail line changes the colours.
  const int foreground = console.Foreground();
  const int background = console.Background();
  console.EndLine();
  PrintDetailLine(console, notice);
  console.WaitKey();
  console.Colour(foreground, background);
}

}  // namespace wellrun
