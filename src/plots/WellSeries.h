// A well's readings placed on the calendar for plotting: each row with a
// real date as the days it covers and its four readings, in date order, and
// the rates, volumes and calendar-month totals the plots draw from them.
#pragma once

#include <string>
#include <vector>

#include "decline/DeclineHistory.h"
#include "model/WellTable.h"

namespace wellrun {

// The four readings of a row, as the plots name them.
enum class PlotStream { Pressure, Gas, Oil, Water };

// "pressure", "gas", "oil", "water".
const char* PlotStreamName(PlotStream stream);

// A decline stream as a plotted one.
PlotStream PlotStreamOf(Stream stream);

struct DatedReading {
  long firstDay = 0;  // the first day of the period (days since 1/01/1970)
  int days = 1;       // the period's length: 1 for a daily date, the month's for a monthly one
  int row = 0;        // the row of the well table
  float readings[4] = {0, 0, 0, 0};  // pressure, gas, oil, water

  float Reading(PlotStream stream) const { return readings[static_cast<int>(stream)]; }
  double MiddleDay() const { return static_cast<double>(firstDay) + days / 2.0; }
  double EndDay() const { return static_cast<double>(firstDay + days); }
};

struct WellSeries {
  std::string name;                    // the well's name in titles and legends
  std::vector<DatedReading> readings;  // the rows with a real date, in date order
  int undatedRows = 0;                 // rows whose date is no real date (left out)
  ReadingKind kind = ReadingKind::Volumes;

  // The stream's daily rate in a reading: its volume over its days, or the
  // reading itself when readings are rates. Pressure is always as read.
  double Rate(const DatedReading& reading, PlotStream stream) const;
  // The volume the reading stands for: the reading, or the rate times the days.
  double Volume(const DatedReading& reading, PlotStream stream) const;
  // The stream's volume to the end of each reading, in the order of readings.
  std::vector<double> Cumulative(PlotStream stream) const;
  // Whether any reading of the stream is other than zero.
  bool HasAny(PlotStream stream) const;
};

// The rows firstRow to lastRow of a well's table (1-based) as a series.
WellSeries ReadWellSeries(const WellTable& rows, int firstRow, int lastRow, std::string name,
                          ReadingKind kind);

// The stream's volumes by calendar month (a daily row counts in its month):
// the month of the first reading with any volume, then one value per month up
// to the last such reading; months without a row hold 0.
struct MonthlyVolumes {
  int firstMonth = 0;           // months since January of year 0
  std::vector<double> volumes;  // one per month from firstMonth on
};
MonthlyVolumes MonthlyVolumesOf(const WellSeries& series, PlotStream stream);

// The first day of a month counted as MonthlyVolumes counts it, and its days.
long MonthFirstDay(int month);
int MonthDays(int month);

}  // namespace wellrun
