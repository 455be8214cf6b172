// What a fitted curve says about the future of a well: the volume still to
// come down to the economic limit or the horizon, the estimated ultimate
// recovery, the time to the limit and a forecast year by year.
#pragma once

#include <vector>

#include "decline/ArpsCurve.h"
#include "decline/DeclineHistory.h"

namespace wellrun {

struct ForecastYear {
  int year = 0;           // 1 for the first year after the history
  long endDay = 0;        // the year's last day (the stop, for the last one)
  double rate = 0;        // the daily rate at its end
  double volume = 0;      // produced in it
  double cumulative = 0;  // produced up to its end, the history included
};

struct DeclineForecast {
  double limitRate = 0;
  double startTime = 0;   // the end of the history, years after its origin
  double startRate = 0;   // the fitted rate there
  double stopTime = 0;    // the limit or the horizon, whichever comes first
  double cumulative = 0;  // produced to date
  double remaining = 0;
  double eur = 0;
  bool limitReached = false;  // within the horizon
  std::vector<ForecastYear> years;
};

// Forecasts from the end of the history for at most `horizonYears` years,
// until the rate falls to `limitRate`.
DeclineForecast ForecastDecline(const ArpsCurve& curve, const DeclineHistory& history,
                                double limitRate, double horizonYears);

}  // namespace wellrun
