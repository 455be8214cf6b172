/*
 * Holds the constant per-adapter layout records for the chart frame, the linear chart and the
 * logarithmic chart, and hands out the record of an adapter. Each table is indexed by the card
 * number minus one, so the lookups need an adapter numbered 1, 2 or 3. The colour sets and step
 * orders below are shared by the table entries that use them.
 */
#include "charts/ChartLayouts.h"

#include "base/Failure.h"

namespace wellrun {

namespace {

// On CGA, gas and oil share colour 2, pressure and water share colour 3, and GOR alone has colour
// 1.
constexpr CurveColours CgaLinearCurves{3, 2, 2, 3, 1};
// On the logarithmic CGA chart, oil and water swap colours compared with the linear set (oil 3,
// water 2).
constexpr CurveColours CgaLogCurves{3, 2, 3, 2, 1};
// On EGA and VGA the curves have the colours of their legend items.
constexpr CurveColours LegendCurves{LegendItems[0].colour, LegendItems[1].colour,
                                    LegendItems[2].colour, LegendItems[3].colour,
                                    LegendItems[4].colour};

// The grid and its scale labels come before the date axis; CGA and EGA use this order. The curves
// come last in both orders, so they are drawn over the grid and the date lines.
constexpr std::array<LogStep, 4> GridFirst{LogStep::Grid, LogStep::ScaleLabels, LogStep::DateAxis,
                                           LogStep::Curves};
// VGA draws the date axis before the grid and labels.
constexpr std::array<LogStep, 4> DateAxisFirst{LogStep::DateAxis, LogStep::Grid,
                                               LogStep::ScaleLabels, LogStep::Curves};

// Each table holds the adapters in the order of their card numbers.
std::size_t IndexOf(Adapter adapter) { return static_cast<std::size_t>(adapter) - 1; }

}  // namespace

// CGA has no legend row and keeps the mode's own text grid, so its date axis is on row 25 with a
// column scale of 33. EGA and VGA use 71. For example, a row halfway along the axis gets column
// 35.5 before ToWhole. On EGA and VGA its month label is printed 8 columns further on, and only
// while that column is below 72.
const std::array<ChartFrameLayout, 3> ChartFrameLayouts = {{
    {
        .mode = ScreenMode::Cga,
        .textRows = std::nullopt,
        .viewport = {{50, 10, 310, 188}, {50, 10, 310, 188}},
        .fillsViewport = false,
        .borderColour = 1,
        .clearsViewportOnOpen = {true, false},
        .showsCompanyName = false,
        .titleColour = std::nullopt,
        .legendRow = std::nullopt,
        .dateAxisRow = 25,
        .firstLabelColumn = {5, 5},
        .columnScale = 33,
        .monthOffset = 7,
        .monthLimit = 33,
        .monthYearOffset = 5,
        .yearAloneOffset = 6,
        .yearLimit = 34,
        .endsDateLabelLines = false,
        .monthLineColour = {7, 1},
        .monthLineMask = 0x8888,
        .yearLineColour = 15,
        .yearLineMask = 0xCCCC,
        .setsTextRowsOnClose = true,
        .imageNotice = {1, 1},  // the title row left of "FILE: " (column 22)
        .imageNoticeInWords = false,
    },
    {
        .mode = ScreenMode::Ega,
        .textRows = 43,
        .viewport = {{60, 15, 630, 314}, {60, 12, 630, 315}},
        .fillsViewport = true,
        .borderColour = 7,
        .clearsViewportOnOpen = {false, false},
        .showsCompanyName = true,
        .titleColour = 15,
        .legendRow = 43,
        .dateAxisRow = 41,
        .firstLabelColumn = {7, 7},
        .columnScale = 71,
        .monthOffset = 8,
        .monthLimit = 72,
        .monthYearOffset = 7,
        .yearAloneOffset = 8,
        .yearLimit = 72,
        .endsDateLabelLines = true,
        .monthLineColour = {7, 7},
        .monthLineMask = 0x8888,
        .yearLineColour = 15,
        .yearLineMask = 0xCCCC,
        .setsTextRowsOnClose = true,
        .imageNotice = {42, 1},  // between the date axis and the legend
        .imageNoticeInWords = true,
    },
    {
        .mode = ScreenMode::Vga,
        .textRows = 60,
        .viewport = {{60, 15, 630, 440}, {60, 15, 630, 440}},
        .fillsViewport = true,
        .borderColour = 7,
        .clearsViewportOnOpen = {false, false},
        .showsCompanyName = true,
        .titleColour = 15,
        .legendRow = 60,
        .dateAxisRow = 57,
        .firstLabelColumn = {6, 5},
        .columnScale = 71,
        .monthOffset = 8,
        .monthLimit = 72,
        .monthYearOffset = 7,
        .yearAloneOffset = 8,
        .yearLimit = 72,
        .endsDateLabelLines = true,
        .monthLineColour = {7, 7},
        .monthLineMask = 0x8080,
        .yearLineColour = 15,
        .yearLineMask = 0x8888,
        .setsTextRowsOnClose = false,
        .imageNotice = {59, 1},  // between the date axis and the legend
        .imageNoticeInWords = true,
    },
}};

// The linear records differ in how many text rows the scale labels span (22, 38, 53). Only VGA
// lets the grid values run up to 900000; the others stop at 100000.
const std::array<LinearChartLayout, 3> LinearChartLayouts = {{
    {.labelRows = 22,
     .gridLimit = 100000,
     .gridColour = 1,
     .labelsInPrintForm = false,
     .curves = CgaLinearCurves},
    {.labelRows = 38,
     .gridLimit = 100000,
     .gridColour = 7,
     .labelsInPrintForm = true,
     .curves = LegendCurves},
    {.labelRows = 53,
     .gridLimit = 900000,
     .gridColour = 7,
     .labelsInPrintForm = true,
     .curves = LegendCurves},
}};

// CGA shows no wait notice, so it has no blanks to erase one. EGA and VGA erase theirs with 25 and
// 28 blanks. The scale labels are right-aligned to the same width for each adapter: six characters
// on CGA, seven with commas on EGA and VGA.
const std::array<LogChartLayout, 3> LogChartLayouts = {{
    {
        .waitNotice = std::nullopt,
        .noticeBlanks = "",
        .clearsViewportAfterTitle = true,
        .gridColour = 1,
        .scaleLabels =
            {{{"100000", 2}, {" 10000", 6}, {"  1000", 11}, {"   100", 15}, {"    10", 20}}},
        .scaleLabelColour = std::nullopt,
        .curves = CgaLogCurves,
        .stepOrder = GridFirst,
    },
    {
        .waitNotice = TextPlace{41, 35},
        .noticeBlanks = "                         ",
        .clearsViewportAfterTitle = false,
        .gridColour = 7,
        .scaleLabels =
            {{{"100,000", 2}, {" 10,000", 10}, {"  1,000", 17}, {"    100", 25}, {"     10", 32}}},
        .scaleLabelColour = 15,
        .curves = LegendCurves,
        .stepOrder = GridFirst,
    },
    {
        .waitNotice = TextPlace{57, 35},
        .noticeBlanks = "                            ",
        .clearsViewportAfterTitle = false,
        .gridColour = 7,
        .scaleLabels =
            {{{"100,000", 3}, {" 10,000", 13}, {"  1,000", 24}, {"    100", 34}, {"     10", 45}}},
        .scaleLabelColour = 15,
        .curves = LegendCurves,
        .stepOrder = DateAxisFirst,
    },
}};

// LineStyle is compared exactly, so a value such as 2 or 0.5 gives no mask and no grid line.
std::optional<std::uint16_t> GridLineMask(float lineStyle) {
  if (lineStyle == 0) return DottedMask;
  if (lineStyle == 1) return SolidMask;
  return std::nullopt;
}

// Each of the three lookups reads the same index from its own table.
const ChartFrameLayout& ChartFrameLayoutFor(Adapter adapter) {
  return ChartFrameLayouts[IndexOf(adapter)];
}

const LinearChartLayout& LinearChartLayoutFor(Adapter adapter) {
  return LinearChartLayouts[IndexOf(adapter)];
}

const LogChartLayout& LogChartLayoutFor(Adapter adapter) {
  return LogChartLayouts[IndexOf(adapter)];
}

}  // namespace wellrun
