// One well's chart as the chart job draws it: the well file read, the
// dialogue's choices applied the way the dialogue applies them, the chart the
// interactive program would draw painted on a console of its own, the
// overlays drawn over it and the image written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "charts/ChartRequest.h"
#include "console/Console.h"
#include "model/ProgramState.h"

namespace wellrun {

// Takes the request's choices into a state that holds a loaded well: the
// appearance, the time window by date and the forecast range with its
// dates. Returns notes a user should read (a forecast cut at the table's last
// row); a date that no row holds is Failure{5} with a detail saying so.
std::vector<std::string> ApplyChartRequest(ProgramState& state, const ChartRequest& request);

// Paints the chart of the well loaded in the state as the request asks,
// overlays included, into the console's graphics mode, where it stays: the
// picture the interactive program keeps as WELLRUN.PNG for the same choices.
// Returns the notes of ApplyChartRequest; failures are thrown.
std::vector<std::string> PaintRequestedChart(Console& console, ProgramState& state,
                                             const ChartRequest& request);

// What charting one well came to.
struct WellChartOutcome {
  bool written = false;
  std::string problem;             // why it was not written
  std::vector<std::string> notes;  // said even when it was written
  std::vector<std::uint8_t> png;   // the image, when it goes to standard output
};

// The image path that stands for standard output ("-o -").
inline constexpr const char* StandardOutputImage = "-";

// The whole chart of one well, on a console and state of its own, the image
// written to imagePath (kept in the outcome for StandardOutputImage). Never throws: a bad well is
// an outcome like any other.
WellChartOutcome ChartWell(const ChartRequest& request, const std::string& wellPath,
                           const std::string& imagePath);

}  // namespace wellrun
