#include "decline/DeclineForecast.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

DeclineForecast ForecastDecline(const ArpsCurve& curve, const DeclineHistory& history,
                                double limitRate, double horizonYears) {
  DeclineForecast forecast;
  forecast.limitRate = limitRate;
  forecast.startTime = history.endTime;
  forecast.startRate = curve.Rate(history.endTime);
  forecast.cumulative = history.cumulative;
  const double limitTime = std::max(curve.TimeToRate(limitRate), history.endTime);
  const double horizon = history.endTime + horizonYears;
  forecast.limitReached = limitTime <= horizon;
  forecast.stopTime = std::min(limitTime, horizon);
  const double startVolume = curve.Cumulative(history.endTime);
  forecast.remaining = curve.Cumulative(forecast.stopTime) - startVolume;
  forecast.eur = forecast.cumulative + forecast.remaining;

  double previous = startVolume;
  for (int year = 1; history.endTime + year - 1 < forecast.stopTime; ++year) {
    const double end = std::min(history.endTime + year, forecast.stopTime);
    const double volume = curve.Cumulative(end);
    ForecastYear row;
    row.year = year;
    row.endDay = history.originDay + std::lround(end * DaysPerYear) - 1;
    row.rate = curve.Rate(end);
    row.volume = volume - previous;
    row.cumulative = forecast.cumulative + (volume - startVolume);
    forecast.years.push_back(row);
    previous = volume;
  }
  return forecast;
}

}  // namespace wellrun
