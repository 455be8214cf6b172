/*
 * Turns a well's table rows into the points a decline fit uses. Each row from firstRow to lastRow
 * that has a dated period and a positive, finite reading becomes a point. The point sits at the
 * middle of its period, in years from the earliest such period, and holds the ln of its daily
 * rate. Every producing row from row 1 adds to the cumulative, even rows before firstRow. Undated
 * rows and zero readings are counted but not kept.
 */
#include "decline/DeclineHistory.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "decline/DeclineCurve.h"
#include "decline/ProductionPeriod.h"

namespace wellrun {

std::string PointDateText(const HistoryPoint& point) {
  // A period of one day shows a daily date; longer ones show the month number and year of their
  // first day.
  if (point.days <= 1) return DailyDateText(point.firstDay);
  using namespace std::chrono;
  const year_month_day date{sys_days{days{point.firstDay}}};
  return std::to_string(static_cast<unsigned>(date.month())) + "/" +
         std::to_string(static_cast<int>(date.year()));
}

float StreamReading(const WellRecord& record, Stream stream) {
  switch (stream) {
    case Stream::Gas: return record.gas;
    case Stream::Oil: return record.oil;
    case Stream::Water: return record.water;
  }
  return 0;
}

DeclineHistory ReadDeclineHistory(const WellTable& rows, Stream stream, int firstRow, int lastRow,
                                  ReadingKind readings) {
  DeclineHistory history;
  struct Good {
    int row;
    long firstDay;
    int days;
    double rate;
  };
  std::vector<Good> good;
  long endDay = 0;
  bool anyDated = false;
  // Row 0 is never read. Rows before firstRow still add to the cumulative.
  for (int row = 1; row <= lastRow; ++row) {
    const WellRecord& record = rows[row];
    const double reading = StreamReading(record, stream);
    const bool produced = std::isfinite(reading) && reading > 0;
    const std::optional<ProductionPeriod> period = ReadProductionPeriod(record.date);
    // A rate needs its period's days to become a volume, but a volume reading counts even without
    // a date.
    if (produced && (period || readings == ReadingKind::Volumes)) {
      history.cumulative += readings == ReadingKind::Rates ? reading * period->days : reading;
    }
    if (row < firstRow) continue;
    if (!period) {
      ++history.undatedRows;
      continue;
    }
    // endDay is the latest period end among dated rows, zero rows included, so endTime can lie
    // past the last point.
    endDay = anyDated ? std::max(endDay, period->firstDay + period->days)
                      : period->firstDay + period->days;
    anyDated = true;
    if (!produced) {
      ++history.zeroRows;
      continue;
    }
    // A volume of 600 over a 30-day period gives a rate of 20 a day.
    const double rate = readings == ReadingKind::Rates ? reading : reading / period->days;
    good.push_back({row, period->firstDay, period->days, rate});
  }
  // With no producing row, the history keeps only its cumulative and its counts, with no points.
  if (good.empty()) return history;
  history.originDay = std::min_element(good.begin(), good.end(), [](const Good& a, const Good& b) {
                        return a.firstDay < b.firstDay;
                      })->firstDay;
  history.endTime = static_cast<double>(endDay - history.originDay) / DaysPerYear;
  history.points.reserve(good.size());
  for (const Good& row : good) {
    // A 31-day period starting at the origin has its middle at day 15.5, so t = 15.5 / 365.25
    // years.
    const double middle = static_cast<double>(row.firstDay - history.originDay) + row.days / 2.0;
    history.points.push_back({middle / DaysPerYear, row.days / DaysPerYear, std::log(row.rate),
                              row.row, row.firstDay, row.days});
  }
  return history;
}

}  // namespace wellrun
