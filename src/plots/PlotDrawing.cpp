#include "plots/PlotDrawing.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "plots/PlotFonts.h"
#include "plots/PlotText.h"

namespace wellrun {

namespace {

constexpr double Margin = 14;
constexpr double TitleSize = 17;
constexpr double SubtitleSize = 12.5;
constexpr double LabelSize = 11.5;
constexpr double AxisTitleSize = 12.5;
constexpr double LegendSize = 11.5;
constexpr double NoteSize = 10.5;
constexpr double LegendLine = 17;  // the height of one legend entry
constexpr double SwatchWidth = 24;
// A label takes about this share of its font size per character (for the
// date axis, which chooses its step before any label is measured).
constexpr double CharWidthShare = 0.62;
// The room a label of a logarithmic axis needs between decades.
constexpr double LogLabelRoom = 1.9 * LabelSize;

constexpr PlotColour Ink{0.13, 0.13, 0.13};
constexpr PlotColour Muted{0.38, 0.38, 0.38};
constexpr PlotColour MajorGrid{0.80, 0.80, 0.80};
constexpr PlotColour MinorGrid{0.92, 0.92, 0.92};
constexpr PlotColour SpanShade{0.95, 0.93, 0.84};

constexpr double Infinity = std::numeric_limits<double>::infinity();

void SetColour(cairo_t* cr, const PlotColour& colour, double alpha = 1) {
  cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, alpha);
}

void UseFont(cairo_t* cr, double size, bool bold = false) {
  const PlotFaces& faces = PlotFontFaces();
  cairo_set_font_face(cr, bold ? faces.bold : faces.regular);
  cairo_set_font_size(cr, size);
}

double TextWidth(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents.x_advance;
}

// The text cut to fit a width, ended by an ellipsis when cut.
std::string FitText(cairo_t* cr, std::string text, double width) {
  if (TextWidth(cr, text) <= width) return text;
  while (!text.empty() && TextWidth(cr, text + "...") > width) {
    text.pop_back();
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0U) == 0x80U) {
      text.pop_back();  // the rest of a character cut in two
    }
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
  }
  return text + "...";
}

enum class Align { Left, Centre, Right };

// Text with its baseline at y, placed by `align` against x.
void ShowText(cairo_t* cr, const std::string& text, double x, double y, Align align) {
  const double width = align == Align::Left ? 0 : TextWidth(cr, text);
  cairo_move_to(cr,
                align == Align::Right    ? x - width
                : align == Align::Centre ? x - width / 2
                                         : x,
                y);
  cairo_show_text(cr, text.c_str());
}

// Text turned a quarter to the left (reading upwards), centred on x, y.
void ShowUpwardText(cairo_t* cr, const std::string& text, double x, double y, double turn) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  ShowText(cr, text, 0, 0, Align::Centre);
  cairo_restore(cr);
}

// The least and greatest value an axis must show.
struct Extent {
  double least = Infinity;
  double most = -Infinity;

  void Take(double value, bool logarithmic) {
    if (!std::isfinite(value) || (logarithmic && value <= 0)) return;
    least = std::min(least, value);
    most = std::max(most, value);
  }
  bool Empty() const { return least > most; }
};

AxisLayout FitNumberAxis(const AxisRequest& request, Extent extent, double pixels) {
  const bool log = request.scale == AxisScale::Logarithmic;
  if (extent.Empty()) extent = log ? Extent{1, 10} : Extent{0, 1};
  if (log) {
    const AxisLayout fitted = LogAxis(extent.least, extent.most, pixels, LogLabelRoom);
    double min = request.min && *request.min > 0 ? *request.min : fitted.min;
    double max = request.max && *request.max > 0 ? *request.max : fitted.max;
    if (!request.min && !request.max) return fitted;
    if (!(max > min)) return fitted;
    return LogAxisBetween(min, max, pixels, LogLabelRoom);
  }
  // Rates and volumes are read from zero.
  if (extent.least > 0) extent.least = 0;
  const AxisLayout fitted = LinearAxis(extent.least, extent.most);
  if (!request.min && !request.max) return fitted;
  const double min = request.min.value_or(fitted.min);
  const double max = request.max.value_or(fitted.max);
  return max > min ? LinearAxisBetween(min, max) : fitted;
}

// Maps values to pixels along one axis.
struct Scale {
  double from;    // the pixel of the axis's least value
  double length;  // signed: upwards for a y axis
  double min, max;
  bool log;

  explicit Scale(const AxisLayout& axis, double pixelFrom, double pixelLength)
      : from(pixelFrom),
        length(pixelLength),
        min(axis.logarithmic ? std::log10(axis.min) : axis.min),
        max(axis.logarithmic ? std::log10(axis.max) : axis.max),
        log(axis.logarithmic) {}

  // The pixel of a value; the floor for AtFloor; NaN for a gap or a value a
  // logarithmic axis cannot show.
  double At(double value) const {
    if (value == AtFloor) return from;
    if (log) {
      if (!(value > 0)) return std::numeric_limits<double>::quiet_NaN();
      value = std::log10(value);
    }
    return from + (value - min) / (max - min) * length;
  }
};

double MonthStartOnOrBefore(double day) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{static_cast<long>(std::floor(day))}}};
  return static_cast<double>(
      sys_days{date.year() / date.month() / std::chrono::day{1}}.time_since_epoch().count());
}

double MonthStartAfter(double day) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{static_cast<long>(std::floor(day))}}};
  return static_cast<double>(sys_days{date.year() / date.month() / std::chrono::day{1} + months{1}}
                                 .time_since_epoch()
                                 .count());
}

}  // namespace

PlotAxes FitPlotAxes(const Plot& plot, double areaWidth, double areaHeight) {
  Extent x;
  Extent left;
  Extent right;
  const bool leftLog = plot.y.scale == AxisScale::Logarithmic;
  const bool rightLog = plot.rightY && plot.rightY->scale == AxisScale::Logarithmic;
  for (const Curve& curve : plot.curves) {
    Extent& y = curve.rightAxis ? right : left;
    const bool log = curve.rightAxis ? rightLog : leftLog;
    for (const PlotPoint& point : curve.points) {
      if (!std::isfinite(point.y) && point.y != AtFloor) continue;
      x.Take(point.x, false);
      y.Take(point.y, log);
    }
  }
  for (const Band& band : plot.bands) {
    Extent& y = band.rightAxis ? right : left;
    const bool log = band.rightAxis ? rightLog : leftLog;
    for (std::size_t i = 0; i < band.x.size(); ++i) {
      x.Take(band.x[i], false);
      y.Take(band.low[i], log);
      y.Take(band.high[i], log);
    }
  }
  for (const Span& span : plot.spans) {
    x.Take(span.from, false);
    x.Take(span.to, false);
  }
  PlotAxes axes;
  if (plot.x.values == AxisValues::Days) {
    if (x.Empty()) x = {0, 1};
    // Beyond two months, the axis runs from the first of a month to the
    // first of the next, so that monthly readings drawn at their middles
    // are not cut at the ends.
    if (x.most - x.least > 60) {
      x.least = MonthStartOnOrBefore(x.least);
      x.most = MonthStartOnOrBefore(x.most) < x.most ? MonthStartAfter(x.most) : x.most;
    }
    axes.x = DateAxis(x.least, x.most, areaWidth, CharWidthShare * LabelSize);
  } else {
    // Numbers across the plot (months, cumulative volumes) from zero, as
    // many labels as fit side by side.
    if (x.Empty()) x = {0, 1};
    axes.x =
        LinearAxisAcross(std::min(0.0, x.least), x.most, areaWidth, CharWidthShare * LabelSize);
  }
  axes.left = FitNumberAxis(plot.y, left, areaHeight);
  if (plot.rightY) axes.right = FitNumberAxis(*plot.rightY, right, areaHeight);
  return axes;
}

namespace {

struct Area {
  double left, top, right, bottom;
  double Width() const { return right - left; }
  double Height() const { return bottom - top; }
};

// One line of the legend: a curve's stroke, a band's or span's patch.
struct LegendEntry {
  std::string label;
  PlotColour colour;
  enum { Line, Patch } kind = Line;
  LineStyle style = LineStyle::Solid;
  double width = 1.5;
  double opacity = 1;
};

bool HasDrawablePoint(const Curve& curve) {
  return std::any_of(curve.points.begin(), curve.points.end(), [](const PlotPoint& point) {
    return std::isfinite(point.y) || point.y == AtFloor;
  });
}

std::vector<LegendEntry> LegendOf(const Plot& plot) {
  std::vector<LegendEntry> entries;
  for (const Curve& curve : plot.curves) {
    if (curve.label.empty() || !HasDrawablePoint(curve)) continue;
    entries.push_back(
        {ShownText(curve.label), curve.colour, LegendEntry::Line, curve.style, curve.width, 1});
  }
  for (const Band& band : plot.bands) {
    if (band.label.empty()) continue;
    entries.push_back({ShownText(band.label), band.colour, LegendEntry::Patch, LineStyle::Solid, 1,
                       band.opacity});
  }
  for (const Span& span : plot.spans) {
    if (span.label.empty()) continue;
    entries.push_back({ShownText(span.label), SpanShade, LegendEntry::Patch});
  }
  return entries;
}

void SetDash(cairo_t* cr, LineStyle style, double width) {
  if (style == LineStyle::Dashed) {
    const double dashes[] = {6 + 2 * width, 4 + width};
    cairo_set_dash(cr, dashes, 2, 0);
  } else if (style == LineStyle::Dotted) {
    const double dashes[] = {width, 2 * width + 1};
    cairo_set_dash(cr, dashes, 2, 0);
  } else {
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// A 1-pixel line on a pixel's middle, so that it is crisp in an image.
double Crisp(double at) { return std::floor(at) + 0.5; }

void DrawGrid(cairo_t* cr, const Area& area, const AxisLayout& axis, const Scale& scale,
              bool vertical) {
  for (const bool major : {false, true}) {
    SetColour(cr, major ? MajorGrid : MinorGrid);
    cairo_set_line_width(cr, 1);
    for (const Tick& tick : axis.ticks) {
      if (tick.label.empty() == major) continue;
      const double at = scale.At(tick.value);
      if (!std::isfinite(at)) continue;
      if (vertical) {
        if (at < area.left - 0.5 || at > area.right + 0.5) continue;
        cairo_move_to(cr, Crisp(at), area.top);
        cairo_line_to(cr, Crisp(at), area.bottom);
      } else {
        if (at < area.top - 0.5 || at > area.bottom + 0.5) continue;
        cairo_move_to(cr, area.left, Crisp(at));
        cairo_line_to(cr, area.right, Crisp(at));
      }
    }
    cairo_stroke(cr);
  }
}

void DrawBand(cairo_t* cr, const Band& band, const Scale& x, const Scale& y) {
  const std::size_t count = band.x.size();
  if (count == 0) return;
  const auto yOf = [&](double value) {
    const double at = y.At(value);
    return std::isfinite(at) ? at : y.from;  // below a logarithmic axis: its floor
  };
  cairo_new_path(cr);
  for (std::size_t i = 0; i < count; ++i) cairo_line_to(cr, x.At(band.x[i]), yOf(band.high[i]));
  for (std::size_t i = count; i-- > 0;) cairo_line_to(cr, x.At(band.x[i]), yOf(band.low[i]));
  cairo_close_path(cr);
  SetColour(cr, band.colour, band.opacity);
  cairo_fill(cr);
}

void DrawCurve(cairo_t* cr, const Curve& curve, const Scale& x, const Scale& y) {
  cairo_new_path(cr);
  // Points that stand alone between gaps are drawn as dots. A point within
  // half a pixel of the last one drawn adds nothing to see and is passed
  // over (the last of a run is always drawn), which halves the stroking of
  // a long daily history.
  std::vector<std::pair<double, double>> lonely;
  std::size_t run = 0;
  double runX = 0, runY = 0;    // the first point of the run
  double lastX = 0, lastY = 0;  // the last point drawn
  bool pending = false;         // a point passed over after it
  double pendingX = 0, pendingY = 0;
  const auto endRun = [&] {
    if (pending) cairo_line_to(cr, pendingX, pendingY);
    if (run == 1) lonely.emplace_back(runX, runY);
    run = 0;
    pending = false;
  };
  for (const PlotPoint& point : curve.points) {
    const double px = x.At(point.x);
    const double py = y.At(point.y);
    if (!std::isfinite(px) || !std::isfinite(py)) {
      endRun();
      continue;
    }
    ++run;
    if (run == 1) {
      cairo_move_to(cr, px, py);
      runX = lastX = px;
      runY = lastY = py;
    } else if (std::abs(px - lastX) >= 0.5 || std::abs(py - lastY) >= 0.5) {
      cairo_line_to(cr, px, py);
      lastX = px;
      lastY = py;
      pending = false;
    } else {
      pending = true;
      pendingX = px;
      pendingY = py;
    }
  }
  endRun();
  SetColour(cr, curve.colour);
  cairo_set_line_width(cr, curve.width);
  SetDash(cr, curve.style, curve.width);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_FAST);
  cairo_stroke(cr);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
  if (!lonely.empty()) {
    for (const auto& [px, py] : lonely) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, px, py, curve.width + 0.8, 0, 2 * M_PI);
    }
    cairo_fill(cr);
  }
  cairo_set_dash(cr, nullptr, 0, 0);
}

// Words folded into lines no wider than `width`.
std::vector<std::string> FoldText(cairo_t* cr, const std::string& text, double width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find(' ', from);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(from, end - from);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && TextWidth(cr, longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
    from = end + 1;
  }
  if (!line.empty()) lines.push_back(FitText(cr, line, width));
  return lines;
}

void DrawLegend(cairo_t* cr, const std::vector<LegendEntry>& entries,
                const std::vector<std::string>& notes, double left, double top, double width,
                double bottom) {
  UseFont(cr, LegendSize);
  const double textLeft = left + SwatchWidth + 8;
  const double textWidth = width - SwatchWidth - 8;
  // Room for the notes first; the entries that do not fit are counted.
  UseFont(cr, NoteSize);
  std::vector<std::string> noteLines;
  for (const std::string& note : notes) {
    for (std::string& line : FoldText(cr, ShownText(note), width)) noteLines.push_back(line);
  }
  const double notesHeight =
      noteLines.empty() ? 0 : 8 + static_cast<double>(noteLines.size()) * (NoteSize + 4);
  const auto fits =
      static_cast<std::size_t>(std::max(0.0, (bottom - top - notesHeight) / LegendLine));
  std::size_t shown = entries.size();
  if (shown > fits) shown = fits > 0 ? fits - 1 : 0;
  UseFont(cr, LegendSize);
  double y = top;
  for (std::size_t i = 0; i < shown; ++i) {
    const LegendEntry& entry = entries[i];
    const double middle = y + LegendLine / 2;
    if (entry.kind == LegendEntry::Line) {
      SetColour(cr, entry.colour);
      cairo_set_line_width(cr, std::max(entry.width, 1.5));
      SetDash(cr, entry.style, std::max(entry.width, 1.5));
      cairo_move_to(cr, left, middle);
      cairo_line_to(cr, left + SwatchWidth, middle);
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
    } else {
      SetColour(cr, entry.colour, entry.opacity);
      cairo_rectangle(cr, left, middle - 5, SwatchWidth, 10);
      cairo_fill(cr);
    }
    SetColour(cr, Ink);
    ShowText(cr, FitText(cr, entry.label, textWidth), textLeft, middle + LegendSize * 0.36,
             Align::Left);
    y += LegendLine;
  }
  if (shown < entries.size()) {
    SetColour(cr, Muted);
    ShowText(cr, "and " + std::to_string(entries.size() - shown) + " more", textLeft,
             y + LegendLine / 2 + LegendSize * 0.36, Align::Left);
    y += LegendLine;
  }
  UseFont(cr, NoteSize);
  SetColour(cr, Muted);
  y += 8;
  for (const std::string& line : noteLines) {
    y += NoteSize + 4;
    ShowText(cr, line, left, y, Align::Left);
  }
}

double WidestLabel(cairo_t* cr, const AxisLayout& axis) {
  double widest = 0;
  for (const Tick& tick : axis.ticks) {
    if (!tick.label.empty()) widest = std::max(widest, TextWidth(cr, tick.label));
  }
  return widest;
}

}  // namespace

void DrawPlot(cairo_t* cr, const Plot& plot, double width, double height) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  // Bevels: as round as round joins on lines this thin, at a fraction of
  // the cost of a curve of thousands of points.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);

  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);

  // The titles.
  double top = Margin;
  UseFont(cr, TitleSize, true);
  SetColour(cr, Ink);
  top += TitleSize;
  ShowText(cr, FitText(cr, ShownText(plot.title), width - 2 * Margin), Margin, top, Align::Left);
  if (!plot.subtitle.empty()) {
    UseFont(cr, SubtitleSize);
    SetColour(cr, Muted);
    top += SubtitleSize + 6;
    ShowText(cr, FitText(cr, ShownText(plot.subtitle), width - 2 * Margin), Margin, top,
             Align::Left);
  }
  top += 16;

  // The legend's column on the right.
  const std::vector<LegendEntry> legend = LegendOf(plot);
  double legendWidth = 0;
  if (!legend.empty() || !plot.notes.empty()) {
    UseFont(cr, LegendSize);
    for (const LegendEntry& entry : legend) {
      legendWidth = std::max(legendWidth, SwatchWidth + 8 + TextWidth(cr, entry.label));
    }
    legendWidth = std::clamp(legendWidth, 150.0, std::max(150.0, 0.3 * width));
  }

  // The plot area: below the titles, above the date labels and axis title,
  // right of the y labels and title, left of the legend (and the right axis).
  const double bottom = height - Margin - AxisTitleSize - 8 - LabelSize - 8;
  const double areaHeight = std::max(10.0, bottom - top);
  const double rightEdge = width - Margin - (legendWidth > 0 ? legendWidth + 16 : 0);
  // The y axes are fitted first (they depend on the height alone), then
  // their labels measured to place the area's sides.
  UseFont(cr, LabelSize);
  PlotAxes axes = FitPlotAxes(plot, std::max(10.0, rightEdge - 120), areaHeight);
  const double left = Margin + AxisTitleSize + 10 + WidestLabel(cr, axes.left) + 6;
  const double right =
      plot.rightY ? rightEdge - (AxisTitleSize + 10 + WidestLabel(cr, axes.right) + 6) : rightEdge;
  const Area area{left, top, std::max(left + 10, right), top + areaHeight};
  axes.x = FitPlotAxes(plot, area.Width(), area.Height()).x;

  const Scale x(axes.x, area.left, area.Width());
  const Scale y(axes.left, area.bottom, -area.Height());
  const Scale y2(plot.rightY ? axes.right : axes.left, area.bottom, -area.Height());

  // Everything inside the area is clipped to it.
  cairo_save(cr);
  cairo_rectangle(cr, area.left, area.top, area.Width(), area.Height());
  cairo_clip(cr);
  for (const Span& span : plot.spans) {
    SetColour(cr, SpanShade);
    const double from = x.At(span.from);
    cairo_rectangle(cr, from, area.top, x.At(span.to) - from, area.Height());
    cairo_fill(cr);
  }
  DrawGrid(cr, area, axes.x, x, true);
  DrawGrid(cr, area, axes.left, y, false);
  for (const Band& band : plot.bands) DrawBand(cr, band, x, band.rightAxis ? y2 : y);
  for (const Curve& curve : plot.curves) DrawCurve(cr, curve, x, curve.rightAxis ? y2 : y);
  cairo_restore(cr);

  // The frame, the labels and the axis titles.
  SetColour(cr, Muted);
  cairo_set_line_width(cr, 1);
  cairo_rectangle(cr, Crisp(area.left), Crisp(area.top), std::round(area.Width()),
                  std::round(area.Height()));
  cairo_stroke(cr);

  UseFont(cr, LabelSize);
  SetColour(cr, Ink);
  const double labelMiddle = LabelSize * 0.36;
  for (const Tick& tick : axes.left.ticks) {
    if (!tick.label.empty()) {
      ShowText(cr, tick.label, area.left - 6, y.At(tick.value) + labelMiddle, Align::Right);
    }
  }
  if (plot.rightY) {
    for (const Tick& tick : axes.right.ticks) {
      if (!tick.label.empty()) {
        ShowText(cr, tick.label, area.right + 6, y2.At(tick.value) + labelMiddle, Align::Left);
      }
    }
  }
  // Date and number labels under the area, each centred on its line; one
  // that would run into the one before it or past the picture is left out.
  double lastEnd = -Infinity;
  for (const Tick& tick : axes.x.ticks) {
    if (tick.label.empty()) continue;
    const double at = x.At(tick.value);
    const double half = TextWidth(cr, tick.label) / 2;
    if (at - half < lastEnd + 6 || at - half < 0 || at + half > width) continue;
    ShowText(cr, tick.label, at, area.bottom + 6 + LabelSize, Align::Centre);
    lastEnd = at + half;
  }
  UseFont(cr, AxisTitleSize);
  ShowText(cr, FitText(cr, ShownText(plot.x.title), area.Width()), (area.left + area.right) / 2,
           height - Margin, Align::Centre);
  ShowUpwardText(cr, FitText(cr, ShownText(plot.y.title), area.Height()),
                 Margin + AxisTitleSize * 0.8, (area.top + area.bottom) / 2, -M_PI / 2);
  if (plot.rightY) {
    ShowUpwardText(cr, FitText(cr, ShownText(plot.rightY->title), area.Height()),
                   rightEdge - AxisTitleSize * 0.3, (area.top + area.bottom) / 2, M_PI / 2);
  }

  if (legendWidth > 0) {
    DrawLegend(cr, legend, plot.notes, width - Margin - legendWidth, area.top, legendWidth,
               height - Margin);
  }
}

}  // namespace wellrun
