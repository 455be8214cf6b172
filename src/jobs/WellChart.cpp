/*
 * Charts one well without a terminal. ChartWell reads the well into a state of its own, and
 * PaintRequestedChart applies the request through ApplyChartRequest before painting the linear or
 * logarithmic chart and each overlay on a headless console. The console's surface then becomes PNG
 * bytes or an image file. The request must be applied before painting, since the painters read the
 * graph settings it sets. Notes gathered on the way reach the outcome whether or not the image is
 * written, and a thrown failure becomes the outcome's problem text.
 */
#include "jobs/WellChart.h"

#include <cmath>
#include <memory>
#include <new>
#include <optional>

#include "base/Failure.h"
#include "charts/ChartImage.h"
#include "charts/DrawLinearChart.h"
#include "charts/DrawLogChart.h"
#include "charts/ForecastRange.h"
#include "charts/TimeWindow.h"
#include "headless/HeadlessFrontend.h"
#include "jobs/JobStreams.h"
#include "jobs/JobWell.h"

namespace wellrun {

std::vector<std::string> ApplyChartRequest(ProgramState& state, const ChartRequest& request) {
  GraphSettings& graph = state.GraphSettings;
  const ChartRequest& r = request;
  // Any kind other than Linear gives style "2", the logarithmic chart.
  graph.GraphStyle = r.kind == ChartKind::Linear ? "1" : "2";
  graph.BackgroundColour = r.looks.BackgroundColour;
  graph.LineStyle = r.looks.LineStyle;
  graph.MonthlyDates = r.looks.MonthlyDates;
  graph.MonthlyLines = r.looks.MonthlyLines;
  graph.ShowPressure = r.looks.ShowPressure;
  graph.ShowGas = r.looks.ShowGas;
  graph.ShowOil = r.looks.ShowOil;
  graph.ShowWater = r.looks.ShowWater;
  graph.ShowGor = r.looks.ShowGor;
  state.Configuration.CompanyName = r.company;
  // GraphicsCard keeps the adapter as its configuration number, the way the configuration file
  // stores it.
  state.Configuration.GraphicsCard = static_cast<float>(r.adapter);

  // Both dates are looked up before either end moves, as the dialogue does.
  const float start = r.from ? FirstRowFrom(state, *r.from) : graph.PeriodStart;
  const float end = r.to ? LastRowTo(state, *r.to) : graph.PeriodEnd;
  graph.PeriodStart = start;
  graph.PeriodEnd = end;

  std::vector<std::string> notes;
  // Without a forecast the axis ends at the period, and no note is returned.
  if (!r.forecast) {
    EndAxisAtPeriod(graph);
    return notes;
  }
  const ForecastAxis axis = ExtendTimeAxis(state, *r.forecast);
  // The reached row is floored for the note: for example, a forecast reaching 2010.6 is reported
  // as row 2010, while the axis stops at MaxRows.
  if (axis.cut) {
    notes.push_back("the forecast would reach row " +
                    std::to_string(static_cast<long>(std::floor(axis.reached))) +
                    "; the axis ends at row " + std::to_string(MaxRows));
  }
  return notes;
}

std::vector<std::string> PaintRequestedChart(Console& console, ProgramState& state,
                                             const ChartRequest& request) {
  std::vector<std::string> notes = ApplyChartRequest(state, request);
  console.SetDateText(request.date);
  if (request.kind == ChartKind::Linear) {
    PaintLinearChart(console, state, request.adapter);
  } else {
    PaintLogChart(console, state, request.adapter);
  }
  // Overlays run in the request's order, each drawing over what is already painted; an empty
  // returned string means the overlay has nothing to report.
  for (const ChartOverlay& overlay : request.overlays) {
    if (std::string note = overlay(console, state, request); !note.empty()) {
      notes.push_back(std::move(note));
    }
  }
  return notes;
}

WellChartOutcome ChartWell(const ChartRequest& request, const std::string& wellPath,
                           const std::string& imagePath) {
  WellChartOutcome outcome;
  try {
    HeadlessFrontend frontend;
    frontend.keepFrames = false;
    Console console(frontend);
    const std::unique_ptr<ProgramState> state = StateOfWellAt(wellPath);
    // The dialogue draws nothing for a well without readings.
    if (state->RecordCount == 0) {
      outcome.problem = "no readings to chart";
      return outcome;
    }
    outcome.notes = PaintRequestedChart(console, *state, request);
    // For "-" the image stays in memory as PNG bytes for the caller to send to standard output,
    // and no file is written.
    if (imagePath == StandardOutputImage) {
      outcome.png = ChartImageBytes(console.Surface(), request.scale);
      outcome.written = true;
      return outcome;
    }
    // Writing reports its failure as a returned value rather than a throw, so a nonzero code is
    // checked here.
    if (const Failure failure = WriteChartImage(imagePath, console.Surface(),
                                                {.scale = request.scale, .flushed = false});
        failure.code != 0) {
      // The directories of --out-dir are made before the charts; one named
      // with -o must be there.
      const std::string hint =
          failure.code == FailureCode::PathNotFound ? "; --out-dir makes a missing directory" : "";
      // The hint is added only for a missing path, after the failure's own detail.
      outcome.problem = FailureText({failure.code, failure.detail + hint});
      return outcome;
    }
    outcome.written = true;
  } catch (const Failure& failure) {
    outcome.problem = FailureText(failure);
  } catch (const std::bad_alloc&) {
    outcome.problem = FailureText(Failure{FailureCode::OutOfMemory});
  }
  return outcome;
}

}  // namespace wellrun
