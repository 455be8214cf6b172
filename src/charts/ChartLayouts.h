// The constant layout tables of the charts: every position, colour and line
// mask of the frame, of the linear chart and of the logarithmic chart, one
// record per display adapter. The chart routines read everything from here.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "graphics/Graphics.h"
#include "graphics/PixelMapping.h"
#include "model/Adapter.h"
#include "model/ProgramState.h"

namespace wellrun {

// The two kinds of chart; a few frame values differ between them.
enum class ChartKind { Linear, Logarithmic };

// A frame value that the linear and the logarithmic chart set differently.
template <typename T>
struct ByChartKind {
  T linear;
  T logarithmic;
  const T& operator[](ChartKind kind) const {
    return kind == ChartKind::Linear ? linear : logarithmic;
  }
};

// A text position: row and column, both 1-based.
struct TextPlace {
  int row;
  int col;
};

// Line masks (bit 15 first, repeated every 16 pixels).
constexpr std::uint16_t SolidMask = 0xFFFF;
constexpr std::uint16_t DottedMask = 0xAAAA;

// The frame of a chart on one adapter: mode, viewport, title, legend, date axis.
struct ChartFrameLayout {
  ScreenMode mode;
  std::optional<int> textRows;      // set after the mode switch (80 columns); none: the mode's grid
  ByChartKind<PixelRect> viewport;  // corners inclusive
  bool fillsViewport;               // with BackgroundColour
  int borderColour;
  ByChartKind<bool> clearsViewportOnOpen;
  bool showsCompanyName;
  std::optional<int> titleColour;  // none: the mode's default text colour
  std::optional<int> legendRow;    // none: no legend
  int dateAxisRow;
  ByChartKind<int> firstLabelColumn;
  int columnScale;          // S: the axis spans columns 0..S
  int monthOffset;          // month label at col + monthOffset ...
  int monthLimit;           // ... while col is below this
  int monthYearOffset;      // month/yy label at col + monthYearOffset
  int yearAloneOffset;      // two-digit year alone at col + yearAloneOffset
  int yearLimit;            // year labels while col is below this
  bool endsDateLabelLines;  // not on CGA, whose axis is the last screen row
  ByChartKind<int> monthLineColour;
  std::uint16_t monthLineMask;
  int yearLineColour;
  std::uint16_t yearLineMask;
  bool setsTextRowsOnClose;  // sets 80 x 25 explicitly after the text mode
  // Where the chart says that its image could not be kept: a place no other
  // text of the chart uses, with room for the notice in words or only for
  // its short form.
  TextPlace imageNotice;
  bool imageNoticeInWords;
};

// Colours of the five curves, also the colours of the legend items.
struct CurveColours {
  int pressure, gas, oil, water, gor;
};

// The linear chart's own values on one adapter: scale labels, grid, curves.
struct LinearChartLayout {
  int labelRows;    // R: text rows spanned by the viewport's height
  float gridLimit;  // grid values run at most up to this
  int gridColour;
  bool labelsInPrintForm;  // else the number-to-text form
  CurveColours curves;
};

// The steps of a logarithmic chart whose order differs between adapters.
enum class LogStep { Grid, ScaleLabels, DateAxis, Curves };

struct ScaleLabel {
  const char* text;
  int row;
};

// The logarithmic chart's own values on one adapter.
struct LogChartLayout {
  std::optional<TextPlace> waitNotice;  // none: no notice
  const char* noticeBlanks;             // printed over the notice to erase it
  bool clearsViewportAfterTitle;
  int gridColour;
  std::array<ScaleLabel, 5> scaleLabels;  // top to bottom
  std::optional<int> scaleLabelColour;    // none: the current text colour
  CurveColours curves;
  std::array<LogStep, 4> stepOrder;
};

// One legend item: label and colour, shown when its flag is "Y".
struct LegendItem {
  const char* label;
  int colour;
  std::string GraphSettings::*flag;
  bool trailingBlanks;  // five blanks after the key, all but the last item
};

inline constexpr std::array<LegendItem, 5> LegendItems = {{
    {"Pressure ", 14, &GraphSettings::ShowPressure, true},
    {"Gas ", 11, &GraphSettings::ShowGas, true},
    {"Oil ", 10, &GraphSettings::ShowOil, true},
    {"Water ", 15, &GraphSettings::ShowWater, true},
    {"GOR ", 12, &GraphSettings::ShowGor, false},
}};
inline constexpr int LegendTextColour = 15;  // the date, and the date-axis labels after it
inline constexpr int LegendItemsColumn = 20;
inline constexpr const char* LegendKey = "\xC4\xC4";  // two horizontal box-drawing characters
inline constexpr const char* LegendGap = "     ";

// The notice shown while a chart waits for its key when its image could not
// be written: the short form where the 40-column screen has little room.
inline constexpr const char* ImageNoticeShort = "PNG NOT WRITTEN";
inline constexpr int ImageNoticeColour = 14;

// The notice shown while the logarithms are computed.
inline constexpr const char* WaitNoticeText = "PLEASE WAIT";
inline constexpr int WaitNoticeColour = 14;

// The mask of the horizontal grid lines for a LineStyle: 0 dotted, 1 solid;
// any other value draws no grid line.
std::optional<std::uint16_t> GridLineMask(float lineStyle);

// The horizontal grid of the logarithmic scale: five passes, both ends
// included, so each decade value ends one pass and begins the next.
struct LogGridPass {
  float from, to, step;
};
inline constexpr std::array<LogGridPass, 5> LogGridPasses = {{
    {10000, 100000, 10000},
    {1000, 10000, 1000},
    {100, 1000, 100},
    {10, 100, 10},
    {1, 10, 1},
}};

// The tables: one record per adapter, CGA, EGA, VGA.
extern const std::array<ChartFrameLayout, 3> ChartFrameLayouts;
extern const std::array<LinearChartLayout, 3> LinearChartLayouts;
extern const std::array<LogChartLayout, 3> LogChartLayouts;

// The record of an adapter.
const ChartFrameLayout& ChartFrameLayoutFor(Adapter adapter);
const LinearChartLayout& LinearChartLayoutFor(Adapter adapter);
const LogChartLayout& LogChartLayoutFor(Adapter adapter);

}  // namespace wellrun
