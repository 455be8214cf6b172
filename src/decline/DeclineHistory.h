// The readings of one stream of a well turned into the points a decline fit
// works on: the logarithm of each good reading's daily rate at the middle of
// the period it covers, with the rows left out counted and the volume
// produced to date.
#pragma once

#include <string>
#include <vector>

#include "model/WellTable.h"

namespace wellrun {

enum class Stream { Gas, Oil, Water };

// What a reading holds: the volume produced in its period (a day for a daily
// date, a calendar month for a monthly one) or the daily rate itself.
enum class ReadingKind { Volumes, Rates };

struct HistoryPoint {
  double time;        // the middle of the period, years after the history's origin
  double span;        // the period's length in years
  double logRate;     // ln of the daily rate
  int row = 0;        // the well's row
  long firstDay = 0;  // the period's first day, days since 1/01/1970
  int days = 0;       // and its length
};

struct DeclineHistory {
  std::vector<HistoryPoint> points;  // the good rows, in row order
  long originDay = 0;                // the first day of the earliest good row's period
  double endTime = 0;                // the end of the latest dated row's period (years)
  int zeroRows = 0;                  // rows with zero, negative or missing production
  int undatedRows = 0;               // rows whose date text is no real date
  // The volume produced up to the last row of the window, the rows before the
  // window included (a reading whose volume cannot be known is left out).
  double cumulative = 0;
};

// The stream's reading of a row.
float StreamReading(const WellRecord& record, Stream stream);

// The date of a point's period as a monthly (month/yyyy) or daily
// (month/dd/yyyy) date.
std::string PointDateText(const HistoryPoint& point);

// The history of rows firstRow to lastRow (1-based, within the well's rows).
DeclineHistory ReadDeclineHistory(const WellTable& rows, Stream stream, int firstRow, int lastRow,
                                  ReadingKind readings);

}  // namespace wellrun
