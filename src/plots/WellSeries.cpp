#include "plots/WellSeries.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "decline/ProductionPeriod.h"

namespace wellrun {

const char* PlotStreamName(PlotStream stream) {
  switch (stream) {
    case PlotStream::Pressure: return "pressure";
    case PlotStream::Gas: return "gas";
    case PlotStream::Oil: return "oil";
    case PlotStream::Water: return "water";
  }
  return "gas";
}

PlotStream PlotStreamOf(Stream stream) {
  switch (stream) {
    case Stream::Gas: return PlotStream::Gas;
    case Stream::Oil: return PlotStream::Oil;
    case Stream::Water: return PlotStream::Water;
  }
  return PlotStream::Gas;
}

double WellSeries::Rate(const DatedReading& reading, PlotStream stream) const {
  const double value = reading.Reading(stream);
  if (stream == PlotStream::Pressure || kind == ReadingKind::Rates) return value;
  return value / reading.days;
}

double WellSeries::Volume(const DatedReading& reading, PlotStream stream) const {
  const double value = reading.Reading(stream);
  return kind == ReadingKind::Rates ? value * reading.days : value;
}

std::vector<double> WellSeries::Cumulative(PlotStream stream) const {
  std::vector<double> totals;
  totals.reserve(readings.size());
  double total = 0;
  for (const DatedReading& reading : readings) {
    const double volume = Volume(reading, stream);
    if (std::isfinite(volume)) total += volume;
    totals.push_back(total);
  }
  return totals;
}

bool WellSeries::HasAny(PlotStream stream) const {
  return std::any_of(readings.begin(), readings.end(),
                     [stream](const DatedReading& r) { return r.Reading(stream) != 0; });
}

WellSeries ReadWellSeries(const WellTable& rows, int firstRow, int lastRow, std::string name,
                          ReadingKind kind) {
  WellSeries series;
  series.name = std::move(name);
  series.kind = kind;
  series.readings.reserve(static_cast<std::size_t>(std::max(0, lastRow - firstRow + 1)));
  bool ordered = true;
  for (int row = firstRow; row <= lastRow; ++row) {
    const WellRecord& record = rows[row];
    const std::optional<ProductionPeriod> period = ReadProductionPeriod(record.date);
    if (!period) {
      ++series.undatedRows;
      continue;
    }
    if (!series.readings.empty() && period->firstDay < series.readings.back().firstDay) {
      ordered = false;
    }
    series.readings.push_back({period->firstDay,
                               period->days,
                               row,
                               {record.pressure, record.gas, record.oil, record.water}});
  }
  // Rows typed out of order are drawn in date order.
  if (!ordered) {
    std::stable_sort(
        series.readings.begin(), series.readings.end(),
        [](const DatedReading& a, const DatedReading& b) { return a.firstDay < b.firstDay; });
  }
  return series;
}

namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

int MonthOfDay(long day) {
  const year_month_day date{sys_days{std::chrono::days{day}}};
  return static_cast<int>(date.year()) * 12 +
         static_cast<int>(static_cast<unsigned>(date.month())) - 1;
}

}  // namespace

long MonthFirstDay(int month) {
  const year_month_day date{std::chrono::year{month / 12},
                            std::chrono::month{static_cast<unsigned>(month % 12 + 1)},
                            std::chrono::day{1}};
  return sys_days{date}.time_since_epoch().count();
}

int MonthDays(int month) {
  return static_cast<int>(MonthFirstDay(month + 1) - MonthFirstDay(month));
}

MonthlyVolumes MonthlyVolumesOf(const WellSeries& series, PlotStream stream) {
  MonthlyVolumes months;
  const auto produced = [&](const DatedReading& r) {
    const double volume = series.Volume(r, stream);
    return std::isfinite(volume) && volume != 0;
  };
  const auto first = std::find_if(series.readings.begin(), series.readings.end(), produced);
  if (first == series.readings.end()) return months;
  const auto last = std::find_if(series.readings.rbegin(), series.readings.rend(), produced);
  months.firstMonth = MonthOfDay(first->firstDay);
  const int lastMonth = MonthOfDay(last->firstDay);
  months.volumes.assign(static_cast<std::size_t>(lastMonth - months.firstMonth + 1), 0.0);
  for (auto r = first; r != last.base(); ++r) {
    const double volume = series.Volume(*r, stream);
    if (std::isfinite(volume)) {
      months.volumes[static_cast<std::size_t>(MonthOfDay(r->firstDay) - months.firstMonth)] +=
          volume;
    }
  }
  return months;
}

}  // namespace wellrun
