#include "plots/FieldPlots.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>

#include "base/Failure.h"
#include "plots/FittedDecline.h"
#include "plots/PlotColours.h"
#include "plots/WellPlots.h"

namespace wellrun {

namespace {

constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();
// The type curve draws a month only where this share of the wells reach it
// (and at least three wells, when there are three).
constexpr double TypeCurveShare = 0.2;
constexpr int TypeCurveLeastWells = 3;

std::string Count(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A monthly rate as a point's y: zero is a gap, or the floor.
double MonthlyRateOrGap(double rate, ZeroReadings zeros) {
  if (rate > 0) return rate;
  return rate == 0 && zeros == ZeroReadings::Floor ? AtFloor : NotANumber;
}

struct ProducingWell {
  const WellSeries* series;
  MonthlyVolumes months;
};

// The wells that produced the stream, with their monthly volumes; a note for
// those that did not (they are left out).
std::vector<ProducingWell> ProducingWells(const std::vector<WellSeries>& wells, PlotStream stream,
                                          Plot& plot) {
  std::vector<ProducingWell> producing;
  std::size_t idle = 0;
  for (const WellSeries& series : wells) {
    MonthlyVolumes months = MonthlyVolumesOf(series, stream);
    if (months.volumes.empty()) {
      ++idle;
    } else {
      producing.push_back({&series, std::move(months)});
    }
  }
  if (idle > 0) {
    plot.notes.push_back(Count(idle, "well", "wells") + " without " + PlotStreamName(stream) +
                         " left out");
  }
  return producing;
}

std::string RateTitle(const PlotSettings& settings, PlotStream stream) {
  return WithUnit(StreamLabel(stream) + " rate per day", RateUnit(settings.units, stream));
}

void OverlayPlot(const std::vector<WellSeries>& wells, const PlotSettings& settings,
                 FieldPlot& out) {
  Plot& plot = out.plot;
  const PlotStream stream = StreamOf(settings, wells);
  plot.y.scale = ScaleOf(settings, AxisScale::Logarithmic);
  plot.y.title = RateTitle(settings, stream);
  const std::vector<ProducingWell> producing = ProducingWells(wells, stream, plot);
  const char* from = settings.align == Alignment::Peak ? "peak" : "first production";
  plot.title = PlotTitle(settings.company,
                         StreamLabel(stream) + " of " + Count(producing.size(), "well", "wells"));
  if (settings.align == Alignment::Calendar) {
    plot.subtitle = "Daily rates by date";
    plot.x.values = AxisValues::Days;
    plot.x.title = "Date";
  } else {
    plot.subtitle = std::string("Monthly rates from each well's ") + from;
    plot.x.title = std::string("Months from ") + from;
  }
  for (std::size_t i = 0; i < producing.size(); ++i) {
    const WellSeries& series = *producing[i].series;
    Curve curve{.label = series.name, .colour = WellColour(i)};
    if (settings.align == Alignment::Calendar) {
      curve.points = RatePoints(series, stream, settings.zeros);
    } else {
      const MonthlyVolumes& months = producing[i].months;
      std::vector<double> rates;
      for (std::size_t k = 0; k < months.volumes.size(); ++k) {
        rates.push_back(months.volumes[k] / MonthDays(months.firstMonth + static_cast<int>(k)));
      }
      const std::size_t start =
          settings.align == Alignment::Peak
              ? static_cast<std::size_t>(std::max_element(rates.begin(), rates.end()) -
                                         rates.begin())
              : 0;
      for (std::size_t k = start; k < rates.size(); ++k) {
        curve.points.push_back(
            {static_cast<double>(k - start), MonthlyRateOrGap(rates[k], settings.zeros)});
      }
    }
    plot.curves.push_back(std::move(curve));
  }
}

void SumPlot(const std::vector<WellSeries>& wells, const PlotSettings& settings, FieldPlot& out) {
  Plot& plot = out.plot;
  const PlotStream stream = StreamOf(settings, wells);
  const bool stacked = settings.field == FieldForm::Stacked;
  plot.y.scale = ScaleOf(settings, stacked ? AxisScale::Linear : AxisScale::Logarithmic);
  plot.y.title = RateTitle(settings, stream);
  plot.x.values = AxisValues::Days;
  plot.x.title = "Date";
  const std::vector<ProducingWell> producing = ProducingWells(wells, stream, plot);
  plot.title = PlotTitle(settings.company, "Field of " + Count(producing.size(), "well", "wells"));
  plot.subtitle = "Field " + std::string(PlotStreamName(stream)) + ", monthly" +
                  (stacked ? ", stacked by well" : "");
  if (producing.empty()) return;
  int first = std::numeric_limits<int>::max();
  int last = std::numeric_limits<int>::min();
  for (const ProducingWell& well : producing) {
    first = std::min(first, well.months.firstMonth);
    last =
        std::max(last, well.months.firstMonth + static_cast<int>(well.months.volumes.size()) - 1);
  }
  const auto months = static_cast<std::size_t>(last - first + 1);
  std::vector<double> middles(months);
  std::vector<double> totals(months, 0.0);
  for (std::size_t k = 0; k < months; ++k) {
    const int month = first + static_cast<int>(k);
    middles[k] = static_cast<double>(MonthFirstDay(month)) + MonthDays(month) / 2.0;
  }
  for (std::size_t i = 0; i < producing.size(); ++i) {
    const MonthlyVolumes& volumes = producing[i].months;
    Band layer{producing[i].series->name, WellColour(i), 0.85, middles, totals, totals};
    for (std::size_t k = 0; k < volumes.volumes.size(); ++k) {
      const int month = volumes.firstMonth + static_cast<int>(k);
      const auto at = static_cast<std::size_t>(month - first);
      const double rate = volumes.volumes[k] / MonthDays(month);
      if (std::isfinite(rate) && rate > 0) totals[at] += rate;
    }
    layer.high = totals;
    if (stacked) plot.bands.push_back(std::move(layer));
  }
  if (!stacked) {
    Curve line{.label = "Field total", .colour = StreamColour(stream), .width = 2};
    for (std::size_t k = 0; k < months; ++k) {
      line.points.push_back({middles[k], MonthlyRateOrGap(totals[k], settings.zeros)});
    }
    plot.curves.push_back(std::move(line));
  }
}

// The P50 rates month by month as a well of its own (monthly dates from
// 1/2000, the readings daily rates), fitted as any well is.
DeclineAnalysis FitMedian(const std::vector<TypeCurveMonth>& months, const PlotSettings& settings) {
  auto table = std::make_unique<WellTable>();
  int rows = 0;
  for (const TypeCurveMonth& month : months) {
    if (month.month != rows || rows >= MaxRows)
      break;  // the months next to each other from the peak
    ++rows;
    WellRecord& record = (*table)[rows];
    record.date =
        std::to_string((rows - 1) % 12 + 1) + "/" + std::to_string(2000 + (rows - 1) / 12);
    record.gas = static_cast<float>(month.p50);
  }
  DeclineOptions options = settings.fit ? settings.fit->options : DeclineOptions{};
  options.range.samples = 0;  // the wells' own spread is drawn, not the fit's
  options.stream = Stream::Gas;
  options.readings = ReadingKind::Rates;
  options.firstRow = 1;
  options.lastRow = rows;
  return AnalyseDecline(*table, static_cast<float>(rows), options);
}

void TypePlot(const std::vector<WellSeries>& wells, const PlotSettings& settings, FieldPlot& out) {
  Plot& plot = out.plot;
  const PlotStream stream = StreamOf(settings, wells);
  plot.y.scale = ScaleOf(settings, AxisScale::Logarithmic);
  plot.y.title = RateTitle(settings, stream);
  plot.x.title = "Months from peak";
  const std::vector<ProducingWell> producing = ProducingWells(wells, stream, plot);
  plot.title =
      PlotTitle(settings.company, "Type curve of " + Count(producing.size(), "well", "wells"));
  plot.subtitle = StreamLabel(stream) + ", monthly rates from each well's peak month";
  std::vector<std::vector<double>> fromPeak;
  const PlotColour grey{0.72, 0.72, 0.72};
  for (const ProducingWell& well : producing) {
    fromPeak.push_back(RatesFromPeak(well.months));
    Curve curve{.label = plot.curves.empty() ? "Wells" : "", .colour = grey, .width = 0.8};
    for (std::size_t k = 0; k < fromPeak.back().size(); ++k) {
      curve.points.push_back(
          {static_cast<double>(k), MonthlyRateOrGap(fromPeak.back()[k], settings.zeros)});
    }
    plot.curves.push_back(std::move(curve));
  }
  const int count = static_cast<int>(producing.size());
  const int least = std::max(std::min(count, TypeCurveLeastWells),
                             static_cast<int>(std::ceil(TypeCurveShare * count)));
  const std::vector<TypeCurveMonth> months = TypeCurveMonths(fromPeak, least);
  if (months.empty()) return;
  if (least > 1) {
    plot.notes.push_back("Months reached by fewer than " + std::to_string(least) +
                         " wells left out");
  }
  const PlotColour blue{0.10, 0.30, 0.65};
  // The band is one area for each run of months next to each other; a
  // month left out breaks it and the lines.
  std::vector<Band> bands;
  Curve p10{"P10", blue, {}, LineStyle::Dashed, 1.2};
  Curve p50{"P50", blue, {}, LineStyle::Solid, 2.5};
  Curve p90{"P90", blue, {}, LineStyle::Dashed, 1.2};
  int expected = months.front().month;
  for (const TypeCurveMonth& month : months) {
    if (bands.empty() || month.month != expected) {
      if (!bands.empty()) {
        for (Curve* curve : {&p10, &p50, &p90}) {
          curve->points.push_back({month.month - 0.5, NotANumber});
        }
      }
      bands.push_back({bands.empty() ? "P90 to P10" : "", blue, 0.2, {}, {}, {}});
    }
    expected = month.month + 1;
    const auto x = static_cast<double>(month.month);
    bands.back().x.push_back(x);
    bands.back().low.push_back(month.p90);
    bands.back().high.push_back(month.p10);
    p10.points.push_back({x, month.p10});
    p50.points.push_back({x, month.p50});
    p90.points.push_back({x, month.p90});
  }
  for (Band& band : bands) plot.bands.push_back(std::move(band));
  plot.curves.push_back(std::move(p10));
  plot.curves.push_back(std::move(p50));
  plot.curves.push_back(std::move(p90));

  DeclineAnalysis fit = FitMedian(months, settings);
  if (fit.verdict == FitVerdict::Fitted) {
    Curve curve{"P50 fit: " + DeclineModelText(fit), {0.84, 0.15, 0.16}, {}, LineStyle::Dashed, 2};
    const double lastMonth = months.back().month;
    constexpr int Samples = 300;
    for (int i = 0; i <= Samples; ++i) {
      const double x = lastMonth * i / Samples;
      // Month k's reading is the curve's average over the month, whose
      // middle lies half a month after its start.
      curve.points.push_back({x, fit.fit.curve.Rate((x + 0.5) / 12)});
    }
    plot.curves.push_back(std::move(curve));
  } else {
    plot.notes.push_back("P50 not fitted: " + fit.reason);
    out.messages.push_back("the P50 not fitted: " + fit.reason);
  }
  out.fit = std::move(fit);
}

}  // namespace

double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return NotANumber;
  const double at = share * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  const double part = at - static_cast<double>(below);
  return sorted[below] + (sorted[above] - sorted[below]) * part;
}

std::vector<double> RatesFromPeak(const MonthlyVolumes& months) {
  std::vector<double> rates;
  for (std::size_t k = 0; k < months.volumes.size(); ++k) {
    rates.push_back(months.volumes[k] / MonthDays(months.firstMonth + static_cast<int>(k)));
  }
  const auto peak = std::max_element(rates.begin(), rates.end());
  return {peak, rates.end()};
}

std::vector<TypeCurveMonth> TypeCurveMonths(const std::vector<std::vector<double>>& fromPeak,
                                            int minimumWells) {
  std::size_t longest = 0;
  for (const std::vector<double>& rates : fromPeak) longest = std::max(longest, rates.size());
  std::vector<TypeCurveMonth> months;
  std::vector<double> values;
  for (std::size_t k = 0; k < longest; ++k) {
    values.clear();
    for (const std::vector<double>& rates : fromPeak) {
      if (k < rates.size() && std::isfinite(rates[k]) && rates[k] > 0) values.push_back(rates[k]);
    }
    if (static_cast<int>(values.size()) < std::max(1, minimumWells)) continue;
    std::sort(values.begin(), values.end());
    months.push_back({static_cast<int>(k), static_cast<int>(values.size()), Percentile(values, 0.9),
                      Percentile(values, 0.5), Percentile(values, 0.1)});
  }
  return months;
}

FieldPlot PlotOfWells(const std::vector<WellSeries>& wells, const PlotSettings& settings) {
  FieldPlot out;
  out.plot.y.min = settings.yMin;
  out.plot.y.max = settings.yMax;
  switch (settings.kind) {
    case PlotKind::Overlay: OverlayPlot(wells, settings, out); break;
    case PlotKind::Field: SumPlot(wells, settings, out); break;
    case PlotKind::Type: TypePlot(wells, settings, out); break;
    default: break;
  }
  if (out.plot.curves.empty() && out.plot.bands.empty()) {
    throw Failure{
        FailureCode::IllegalFunctionCall,
        std::string("no well has ") + PlotStreamName(StreamOf(settings, wells)) + " to plot"};
  }
  return out;
}

}  // namespace wellrun
