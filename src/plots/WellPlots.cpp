/*
 * Builds the plot of one well from its dated readings. PlotOfWell reads the rows into a
 * WellSeries, rejects one with no dated readings, and dispatches on the kind to a builder that
 * fills the WellPlot. Each builder starts from PlotFrame, keeps only streams with a non-zero
 * reading through DrawnStreams, and adds curves. When a fit is asked for, AddFittedDecline lays
 * the decline, its range and its window over the plot. A placement function from each builder maps
 * every sample into that plot's x and y. RatePoints turns readings into rate points, with NaN for
 * gaps and AtFloor for zeros, for both the rate and the rate-cumulative plots.
 */
#include "plots/WellPlots.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Failure.h"
#include "plots/FittedDecline.h"
#include "plots/PlotColours.h"

namespace wellrun {

namespace {

// A NaN y is what IsGap tests for, so a point with this value breaks a curve.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// The units of the streams drawn, each once, for an axis title: "Mcf/d, bbl/d".
template <typename UnitOf>
std::string UnitList(const std::vector<PlotStream>& streams, UnitOf unitOf) {
  std::string list;
  for (const PlotStream stream : streams) {
    const std::string unit = unitOf(stream);
    // A unit already in the list's text is skipped, so gas in Mcf/d with oil and water both in
    // bbl/d gives "Mcf/d, bbl/d".
    if (unit.empty() || list.find(unit) != std::string::npos) continue;
    if (!list.empty()) list += ", ";
    list += unit;
  }
  return list;
}

// The streams that have a reading other than zero; a note on the plot for
// each that has none (it is left out rather than drawn on the floor).
std::vector<PlotStream> DrawnStreams(const WellSeries& series,
                                     const std::vector<PlotStream>& streams, Plot& plot) {
  std::vector<PlotStream> drawn;
  for (const PlotStream stream : streams) {
    // A stream whose readings are all zero is left out and named in the notes, rather than drawn
    // as a line along the floor.
    if (series.HasAny(stream)) {
      drawn.push_back(stream);
    } else {
      plot.notes.push_back(StreamLabel(stream) + ": every reading zero");
    }
  }
  return drawn;
}

Plot PlotFrame(const PlotSettings& settings, const WellSeries& series, std::string subtitle) {
  Plot plot;
  plot.title = PlotTitle(settings.company, series.name);
  plot.subtitle = std::move(subtitle);
  // Dates along x are days, so the axis is labelled as dates; the user's y bounds pass straight
  // through.
  plot.x.values = AxisValues::Days;
  plot.y.min = settings.yMin;
  plot.y.max = settings.yMax;
  // Each builder starts from this frame, so the count of undated rows appears on every kind of
  // plot.
  if (series.undatedRows > 0) {
    plot.notes.push_back(std::to_string(series.undatedRows) +
                         (series.undatedRows == 1 ? " row" : " rows") + " without a real date");
  }
  return plot;
}

// The volume produced before a day: the readings whose periods start before it.
double VolumeBefore(const WellSeries& series, PlotStream stream, double day) {
  double total = 0;
  for (const DatedReading& reading : series.readings) {
    // This stops at the first reading that starts on or after the day, so it relies on the
    // readings being in date order.
    if (static_cast<double>(reading.firstDay) >= day) break;
    const double volume = series.Volume(reading, stream);
    // Non-finite volumes are skipped, so a missing reading adds nothing to the total.
    if (std::isfinite(volume)) total += volume;
  }
  return total;
}

// The fitted curve (and its range, and its window) laid over a plot; what
// each sample is drawn at is the caller's. A history that cannot be fitted
// is said in the plot's notes and to the user. Whether a curve was added.
template <typename Place>
bool AddFittedDecline(const PlottedWell& well, const PlotSettings& settings, WellPlot& out,
                      Place place) {
  FittedDecline fitted = FitDecline(*well.rows, well.recordCount, *settings.fit);
  const DeclineAnalysis& analysis = fitted.analysis;
  const PlotStream stream = PlotStreamOf(analysis.options.stream);
  // A failed fit is still kept in out.fit, along with its reason, and nothing is drawn for it.
  if (analysis.verdict != FitVerdict::Fitted) {
    const std::string problem = StreamLabel(stream) + " not fitted: " + analysis.reason;
    out.plot.notes.push_back(problem);
    out.messages.push_back(problem);
    out.fit = std::move(fitted.analysis);
    return false;
  }
  // This is positional: the label, a darker shade of the stream's colour, no points yet, a dashed
  // line and a width of 2.
  Curve curve{FittedCurveLabel(fitted), Darker(StreamColour(stream)), {}, LineStyle::Dashed, 2};
  Band band{StreamLabel(stream) + " P90 to P10", StreamColour(stream), 0.18, {}, {}, {}};
  for (const DeclineSample& sample : fitted.samples) {
    // Low and high go through the same placement as the rate, so the band shares the curve's x
    // values and only its y is taken.
    const PlotPoint point = place(sample, sample.rate);
    curve.points.push_back(point);
    if (fitted.hasRange) {
      band.x.push_back(point.x);
      band.low.push_back(place(sample, sample.low).y);
      band.high.push_back(place(sample, sample.high).y);
    }
  }
  // The window is in days, so it is shaded only when x is dates; the rate-cumulative plot has
  // volumes along x.
  if (out.plot.x.values == AxisValues::Days) {
    out.plot.spans.push_back({"Fit window", fitted.windowFrom, fitted.windowTo});
  }
  if (fitted.hasRange) out.plot.bands.push_back(std::move(band));
  out.plot.curves.push_back(std::move(curve));
  out.fit = std::move(fitted.analysis);
  return true;
}

void RatePlot(const PlottedWell& well, const WellSeries& series, const PlotSettings& settings,
              WellPlot& out) {
  Plot& plot = out.plot;
  plot = PlotFrame(settings, series, "Daily rates");
  // Rates default to a logarithmic axis unless the user chose a scale.
  plot.y.scale = ScaleOf(settings, AxisScale::Logarithmic);
  const std::vector<PlotStream> streams = DrawnStreams(series, StreamsOf(settings), plot);
  const std::string units =
      UnitList(streams, [&](PlotStream s) { return RateUnit(settings.units, s); });
  plot.y.title = WithUnit("Rate per day", units);
  plot.x.title = "Date";
  for (const PlotStream stream : streams) {
    // Each label carries its own rate unit, such as "Gas (Mcf/d)", even though the axis title
    // lists all of them.
    plot.curves.push_back({.label = WithUnit(StreamLabel(stream), RateUnit(settings.units, stream)),
                           .colour = StreamColour(stream),
                           .points = RatePoints(series, stream, settings.zeros)});
  }
  // On a rate plot a sample sits at its day and its rate.
  if (settings.fit) {
    AddFittedDecline(well, settings, out, [](const DeclineSample& sample, double rate) {
      return PlotPoint{sample.day, rate};
    });
  }
}

void CumulativePlot(const PlottedWell& well, const WellSeries& series, const PlotSettings& settings,
                    WellPlot& out) {
  Plot& plot = out.plot;
  plot = PlotFrame(settings, series, "Cumulative production");
  plot.y.scale = ScaleOf(settings, AxisScale::Linear);
  plot.x.title = "Date";
  std::vector<PlotStream> volumes;
  for (const PlotStream stream : StreamsOf(settings)) {
    // Pressure has no cumulative volume, so it is dropped before the check for zero readings.
    if (stream != PlotStream::Pressure) volumes.push_back(stream);
  }
  const std::vector<PlotStream> streams = DrawnStreams(series, volumes, plot);
  // Gas is a thousand times the liquids in most units: with both, the
  // liquids take an axis of their own on the right.
  const bool gas = std::find(streams.begin(), streams.end(), PlotStream::Gas) != streams.end();
  // The axes are split only when gas is drawn with at least one liquid; gas alone or liquids alone
  // keep one axis.
  const bool split = gas && streams.size() > 1;
  // With gas, oil and water, the left title is "Gas cumulative (Mcf)" and the right is "Oil and
  // water cumulative (bbl)". With only gas and oil, the right is "Oil cumulative (bbl)".
  const auto titleOf = [&](bool liquids) {
    std::vector<PlotStream> some;
    for (const PlotStream stream : streams) {
      if (!split || (stream != PlotStream::Gas) == liquids) some.push_back(stream);
    }
    const std::string what = !split    ? "Cumulative volume"
                             : liquids ? "Oil and water cumulative"
                                       : "Gas cumulative";
    return WithUnit(
        split && liquids && some.size() == 1 ? StreamLabel(some[0]) + " cumulative" : what,
        UnitList(some, [&](PlotStream s) { return VolumeUnit(settings.units, s); }));
  };
  plot.y.title = titleOf(false);
  if (split) {
    AxisRequest liquids;
    // The right axis follows the left axis's scale, so a log choice applies to both.
    liquids.scale = plot.y.scale;
    liquids.title = titleOf(true);
    plot.rightY = liquids;
  }
  for (const PlotStream stream : streams) {
    Curve curve{.label = WithUnit(StreamLabel(stream), VolumeUnit(settings.units, stream)),
                .colour = StreamColour(stream),
                .rightAxis = split && stream != PlotStream::Gas};
    // Each total is taken at the end day of its reading, so totals is indexed alongside readings.
    const std::vector<double> totals = series.Cumulative(stream);
    // The curve starts at zero on the first reading's first day; PlotOfWell has already checked
    // that readings is not empty.
    curve.points.push_back({static_cast<double>(series.readings.front().firstDay), 0});
    for (std::size_t i = 0; i < totals.size(); ++i) {
      curve.points.push_back({series.readings[i].EndDay(), totals[i]});
    }
    plot.curves.push_back(std::move(curve));
  }
  if (settings.fit) {
    const PlotStream stream = PlotStreamOf(settings.fit->options.stream);
    // -1 marks that the volume before the fit has not been found yet. It is computed once, at the
    // first sample, so the fitted cumulative continues on from the history.
    double before = -1;
    const bool drawn =
        AddFittedDecline(well, settings, out, [&](const DeclineSample& sample, double) {
          if (before < 0) before = VolumeBefore(series, stream, sample.day);
          return PlotPoint{sample.day, before + sample.cumulative};
        });
    // A fitted liquid joins the liquids' axis; back() is the fitted curve that AddFittedDecline
    // pushed last. The only band here is the fit's.
    if (drawn && split && stream != PlotStream::Gas) {
      out.plot.curves.back().rightAxis = true;
      for (Band& band : out.plot.bands) band.rightAxis = true;
    }
  }
}

void RateCumulativePlot(const PlottedWell& well, const WellSeries& series,
                        const PlotSettings& settings, WellPlot& out) {
  Plot& plot = out.plot;
  plot = PlotFrame(settings, series, "Rate against cumulative production");
  // This plot's x is cumulative volume, so it is labelled as numbers rather than dates.
  plot.x.values = AxisValues::Numbers;
  plot.y.scale = ScaleOf(settings, AxisScale::Logarithmic);
  // One stream: the rates of another stream against this one's cumulative
  // would mean nothing.
  const PlotStream chosen = StreamOf(settings, std::span(&series, 1));
  // When the chosen stream has no non-zero reading, streams is empty and only the note appears.
  const std::vector<PlotStream> streams = DrawnStreams(series, {chosen}, plot);
  const std::string name = StreamLabel(chosen);
  plot.y.title = WithUnit(name + " rate per day", RateUnit(settings.units, chosen));
  plot.x.title = WithUnit(name + " cumulative", VolumeUnit(settings.units, chosen));
  for (const PlotStream stream : streams) {
    Curve curve{.label = WithUnit(StreamLabel(stream), RateUnit(settings.units, stream)),
                .colour = StreamColour(stream)};
    const std::vector<PlotPoint> rates = RatePoints(series, stream, settings.zeros);
    // The rate points follow the readings one for one, with a gap between
    // readings that are not next to each other on the calendar.
    double total = 0;
    // at walks the rate points, which RatePoints made one per reading with gap points in between.
    std::size_t at = 0;
    for (const DatedReading& reading : series.readings) {
      const double volume = series.Volume(reading, stream);
      // The rate is placed at the cumulative at the middle of its period. With 100 before and a
      // reading of 30, x is 115 and the total becomes 130.
      const double middle = total + (std::isfinite(volume) ? volume / 2 : 0);
      if (std::isfinite(volume)) total += volume;
      while (at < rates.size() && IsGap(rates[at].y)) curve.points.push_back(rates[at++]);
      // Gap points are copied as they are, with a day for x, since their NaN y only breaks the
      // line.
      if (at < rates.size()) curve.points.push_back({middle, rates[at++].y});
    }
    plot.curves.push_back(std::move(curve));
  }
  if (settings.fit) {
    const PlotStream stream = PlotStreamOf(settings.fit->options.stream);
    double before = -1;
    // The fitted rate is placed at the history's volume before the fit plus the sample's own
    // cumulative.
    AddFittedDecline(well, settings, out, [&](const DeclineSample& sample, double rate) {
      if (before < 0) before = VolumeBefore(series, stream, sample.day);
      return PlotPoint{before + sample.cumulative, rate};
    });
  }
}

void RatiosPlot(const WellSeries& series, const PlotSettings& settings, WellPlot& out) {
  Plot& plot = out.plot;
  plot = PlotFrame(settings, series, "Ratios");
  plot.y.scale = ScaleOf(settings, AxisScale::Logarithmic);
  const StreamUnits& units = settings.units;
  // The gas-oil ratio unit is given only when both units are known, for example "Mcf/bbl".
  const std::string gorUnit = units.Known(PlotStream::Gas) && units.Known(PlotStream::Oil)
                                  ? units.Of(PlotStream::Gas) + "/" + units.Of(PlotStream::Oil)
                                  : "";
  plot.y.title = WithUnit("Gas-oil ratio", gorUnit) + ", water-oil ratio";
  plot.x.title = "Date";
  // Water cut is a percentage on its own right axis, fixed from 0 to 100.
  AxisRequest cut;
  cut.title = "Water cut (%)";
  cut.min = 0;
  cut.max = 100;
  plot.rightY = cut;
  Curve gor{.label = WithUnit("Gas-oil ratio", gorUnit), .colour = StreamColour(PlotStream::Gas)};
  Curve wor{.label = "Water-oil ratio", .colour = {0.55, 0.34, 0.29}};
  Curve waterCut{
      .label = "Water cut (%)", .colour = StreamColour(PlotStream::Water), .rightAxis = true};
  // A reading that starts more than half its length after the previous one ends breaks all three
  // curves. A 30-day reading starting on day 61 after one ending on day 31 gives 61 > 46, so gaps
  // are added at day 31.
  const double gap = NotANumber;
  const DatedReading* previous = nullptr;
  for (const DatedReading& reading : series.readings) {
    if (previous != nullptr && settings.zeros == ZeroReadings::Gaps &&
        static_cast<double>(reading.firstDay) > previous->EndDay() + 0.5 * reading.days) {
      for (Curve* curve : {&gor, &wor, &waterCut})
        curve->points.push_back({previous->EndDay(), gap});
    }
    previous = &reading;
    const double x = reading.MiddleDay();
    const double gas = reading.Reading(PlotStream::Gas);
    const double oil = reading.Reading(PlotStream::Oil);
    const double water = reading.Reading(PlotStream::Water);
    // With Floor, a ratio whose parts include a zero is drawn on the axis floor; otherwise it is a
    // gap.
    const double floor = settings.zeros == ZeroReadings::Floor ? AtFloor : gap;
    // The ratio needs both readings above zero; a zero or missing part takes the floor value.
    gor.points.push_back({x, oil > 0 && gas > 0 ? gas / oil : floor});
    wor.points.push_back({x, oil > 0 && water > 0 ? water / oil : floor});
    // Water cut never goes to the floor: water 0 with oil 10 is 0%, and it is undefined only when
    // both are zero or one is negative or missing.
    waterCut.points.push_back(
        {x, oil >= 0 && water >= 0 && oil + water > 0 ? 100 * water / (oil + water) : gap});
  }
  // AtFloor is infinite and not finite, so a curve of only floor points also counts as having
  // nothing and becomes a note.
  for (Curve* curve : {&gor, &wor, &waterCut}) {
    bool any = false;
    for (const PlotPoint& point : curve->points) any = any || std::isfinite(point.y);
    if (any) {
      plot.curves.push_back(std::move(*curve));
    } else {
      plot.notes.push_back(curve->label + ": no readings to take it from");
    }
  }
}

}  // namespace

std::string PlotTitle(const std::string& company, const std::string& name) {
  return company.empty() ? name : company + " - " + name;
}

std::string StreamLabel(PlotStream stream) {
  std::string label = PlotStreamName(stream);
  // This assumes the stream's name starts with a lowercase ASCII letter, turning "gas" into "Gas".
  label[0] = static_cast<char>(label[0] - 'a' + 'A');
  return label;
}

std::vector<PlotPoint> RatePoints(const WellSeries& series, PlotStream stream, ZeroReadings zeros) {
  std::vector<PlotPoint> points;
  // The 16 extra slots are for gap points; more gaps than that just grow the vector.
  points.reserve(series.readings.size() + 16);
  const DatedReading* previous = nullptr;
  for (const DatedReading& reading : series.readings) {
    // A period with no row between two readings is a gap: nothing was read.
    if (previous != nullptr && zeros == ZeroReadings::Gaps &&
        static_cast<double>(reading.firstDay) > previous->EndDay() + 0.5 * reading.days) {
      // A 30-day reading starting on day 61 after one that ended on day 31 is more than 15 days
      // late, so a NaN point at day 31 breaks the curve there.
      points.push_back({previous->EndDay(), NotANumber});
    }
    previous = &reading;
    const double rate = series.Rate(reading, stream);
    double y = rate;
    // !(rate > 0) also catches NaN. Only an exact zero goes to the floor, and only with Floor;
    // pressure never does, so its non-positive readings are gaps.
    if (!(rate > 0) && stream != PlotStream::Pressure) {
      y = rate == 0 && zeros == ZeroReadings::Floor ? AtFloor : NotANumber;
    } else if (!(rate > 0)) {
      y = NotANumber;
    }
    // Each rate is drawn at the middle of its reading's period.
    points.push_back({reading.MiddleDay(), y});
  }
  return points;
}

WellPlot PlotOfWell(const PlottedWell& well, const PlotSettings& settings) {
  const WellSeries series =
      ReadWellSeries(*well.rows, well.firstRow, well.lastRow, well.name, settings.readings);
  // The builders take readings.front(), so a series with no dated reading is refused here.
  if (series.readings.empty()) {
    throw Failure{FailureCode::IllegalFunctionCall, "no row has a real date to plot"};
  }
  WellPlot out;
  // Only the four one-well kinds are built here; any other kind returns the WellPlot as
  // constructed.
  switch (settings.kind) {
    case PlotKind::Rate: RatePlot(well, series, settings, out); break;
    case PlotKind::Cumulative: CumulativePlot(well, series, settings, out); break;
    case PlotKind::RateCumulative: RateCumulativePlot(well, series, settings, out); break;
    case PlotKind::Ratios: RatiosPlot(series, settings, out); break;
    default: break;
  }
  return out;
}

}  // namespace wellrun
