// What a fitted curve says about the future of a well: the volume still to
// come down to the economic limit or the horizon, the estimated ultimate
// recovery, the time to the limit and a forecast period by period (calendar
// years or months from the day after the history).
#pragma once

#include <vector>

#include "decline/DeclineCurve.h"
#include "decline/DeclineHistory.h"
#include "decline/Percentiles.h"

namespace wellrun {

enum class ForecastStep { Monthly, Yearly };

struct ForecastPeriod {
  int number = 0;         // 1 for the first period after the history
  long endDay = 0;        // the period's last day (the stop's, for the last one)
  double endTime = 0;     // its end, years after the history's origin
  double rate = 0;        // the daily rate at its end
  double volume = 0;      // produced in it
  double cumulative = 0;  // produced up to its end, the history included
  Spread rateRange;       // the rate at its end, P90 to P10, when the fit has a range
};

struct DeclineForecast {
  double limitRate = 0;
  double startTime = 0;    // the end of the history, years after its origin
  double startRate = 0;    // the fitted rate there
  double horizonTime = 0;  // the end of the horizon
  double stopTime = 0;     // the limit or the horizon, whichever comes first
  double cumulative = 0;   // produced to date
  double remaining = 0;
  double eur = 0;
  bool limitReached = false;  // within the horizon
  std::vector<ForecastPeriod> years;
};

// Forecasts from the end of the history for at most `horizonYears` years,
// until the rate falls to `limitRate`.
DeclineForecast ForecastDecline(const DeclineCurve& curve, const DeclineHistory& history,
                                double limitRate, double horizonYears);

// The volume a curve gives from `startTime` until its rate falls to
// `limitRate` or the time reaches `horizonTime`.
double RemainingVolume(const DeclineCurve& curve, double startTime, double limitRate,
                       double horizonTime);

// The forecast's calendar periods from the day after the history to its stop.
std::vector<ForecastPeriod> ForecastPeriods(const DeclineCurve& curve,
                                            const DeclineHistory& history,
                                            const DeclineForecast& forecast, ForecastStep step);

}  // namespace wellrun
