#include "charts/ChartFrame.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/FailureText.h"
#include "base/Rounding.h"
#include "charts/ChartImage.h"
#include "charts/ForecastRange.h"
#include "charts/TimeAxis.h"
#include "model/DateParts.h"

namespace wellrun {

namespace {

// The title's company name is centred on an 80-column line; the file name
// starts at this column (taken modulo the width on 40 columns).
constexpr float TitleCentre = 40;
constexpr int FileNameColumn = 62;

// Date labels show the year by its last two characters.
constexpr std::size_t LabelYearLength = 2;

std::string MonthAndYear(std::string_view month, std::string_view year) {
  std::string label;
  label.reserve(month.size() + 1 + year.size());
  label.append(month).append("/").append(year);
  return label;
}

void PrintDateLabel(Console& console, const ChartFrameLayout& layout, int col,
                    std::string_view text) {
  console.Locate(layout.dateAxisRow, col);
  console.Print(text);
  if (layout.endsDateLabelLines) console.EndLine();
}

}  // namespace

void OpenChart(Console& console, const ProgramState& state, const ChartFrameLayout& layout,
               ChartKind kind, float top) {
  const GraphSettings& settings = state.GraphSettings;
  console.SetScreenMode(layout.mode);
  if (layout.textRows) {
    console.Cls();
    console.SetTextRows(*layout.textRows);
  }
  const PixelRect& viewport = layout.viewport[kind];
  std::optional<int> fill;
  if (layout.fillsViewport) fill = ToWhole(settings.BackgroundColour);
  console.SetViewport(viewport.left, viewport.top, viewport.right, viewport.bottom, fill,
                      layout.borderColour);
  if (layout.clearsViewportOnOpen[kind]) console.Cls();
  const AxisSpan span = AxisSpanOf(settings);
  console.SetWindow(span.left, 0, span.right, top);
}

void DrawTitleLine(Console& console, const ProgramState& state, const ChartFrameLayout& layout,
                   bool centred) {
  if (layout.titleColour) console.Colour(*layout.titleColour);
  if (layout.showsCompanyName) {
    const std::string& name = state.Configuration.CompanyName;
    if (centred) {
      const int col = ToWhole(TitleCentre - static_cast<float>(name.size()) / 2);
      console.Tab(std::max(col, 1));
    }
    console.Print(name);
  }
  console.Tab(FileNameColumn);
  console.Print("FILE: ");
  console.Print(state.WorkingFileName);
  console.EndLine();
}

void DrawLegend(Console& console, const ProgramState& state, const ChartFrameLayout& layout) {
  if (!layout.legendRow) return;
  console.Colour(LegendTextColour);
  console.Locate(*layout.legendRow, 1);
  console.Print(console.DateText());
  console.Locate(*layout.legendRow, LegendItemsColumn);
  for (const LegendItem& item : LegendItems) {
    if (state.GraphSettings.*item.flag != "Y") continue;
    console.Colour(item.colour);
    console.Print(item.label);
    console.Print(LegendKey);
    if (item.trailingBlanks) console.Print(LegendGap);
  }
  console.Colour(LegendTextColour);
}

void DrawDateAxis(Console& console, const ProgramState& state, const ChartFrameLayout& layout,
                  ChartKind kind, float top) {
  const GraphSettings& settings = state.GraphSettings;
  const float periodStart = settings.PeriodStart;
  const float axisEnd = settings.AxisEnd;
  const float span = axisEnd - periodStart;
  const auto scale = static_cast<float>(layout.columnScale);
  const bool monthlyLines = settings.MonthlyLines == "Y";
  const bool monthlyDates = settings.MonthlyDates == "Y";
  const bool yearAlone = settings.MonthlyDates == "N";
  const int first = ToWhole(periodStart);

  const std::string_view firstDate = AxisDate(state, first);
  std::string_view previousMonth = MonthPart(firstDate);
  std::string_view previousYear = YearPart(firstDate, LabelYearLength);
  PrintDateLabel(console, layout, layout.firstLabelColumn[kind],
                 MonthAndYear(previousMonth, previousYear));

  // The column of row i on the axis: 0 at PeriodStart, S at AxisEnd.
  const auto columnOf = [&](int i) {
    return ToWhole((static_cast<float>(i) - periodStart) / span * scale);
  };
  for (int i = first + 1; static_cast<float>(i) <= axisEnd; ++i) {
    const std::string_view date = AxisDate(state, i);
    const std::string_view month = MonthPart(date);
    const std::string_view year = YearPart(date, LabelYearLength);
    if (month != previousMonth) {
      const auto x = static_cast<float>(i);
      if (monthlyLines)
        console.Line(x, 0, x, top, layout.monthLineColour[kind], layout.monthLineMask);
      const int col = columnOf(i);
      if (monthlyDates && col < layout.monthLimit) {
        PrintDateLabel(console, layout, col + layout.monthOffset, month);
      }
    }
    if (year != previousYear) {
      const auto x = static_cast<float>(i);
      console.Line(x, 0, x, top, layout.yearLineColour, layout.yearLineMask);
      const int col = columnOf(i);
      if (col < layout.yearLimit) {
        if (yearAlone) {
          PrintDateLabel(console, layout, col + layout.yearAloneOffset, year);
        } else {
          PrintDateLabel(console, layout, col + layout.monthYearOffset, MonthAndYear(month, year));
        }
      }
    }
    previousMonth = month;
    previousYear = year;
  }
}

namespace {

// The notice that the chart's image could not be written, with its failure
// number, at the layout's image notice place.
void SayImageNotWritten(Console& console, const ChartFrameLayout& layout, const Failure& failure) {
  console.Colour(ImageNoticeColour);
  console.Locate(layout.imageNotice.row, layout.imageNotice.col);
  if (layout.imageNoticeInWords) {
    console.Print("Not kept: " + FailureText(failure));
  } else {
    console.Print(ImageNoticeShort);
  }
}

}  // namespace

void CloseChart(Console& console, const ChartFrameLayout& layout) {
  // The image is a convenience: a chart whose image cannot be written is
  // still shown and waits for its key, and says on the screen that it was
  // not kept. The notice is drawn after the image was written (or not), so
  // it is never part of a kept image.
  if (const Failure failure = WriteChartImage(ChartImageFileName, console.Surface());
      failure.code != 0) {
    SayImageNotWritten(console, layout, failure);
  }
  while (console.PollKey().empty()) {
  }
  console.SetScreenMode(ScreenMode::Text);
  if (layout.setsTextRowsOnClose) console.SetTextRows(25);
}

}  // namespace wellrun
