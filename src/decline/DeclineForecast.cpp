#include "decline/DeclineForecast.h"

#include <algorithm>
#include <chrono>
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

  // Calendar years from the day after the history: each ends the day before
  // its anniversary (a 29 February starts years that end on 28 February).
  using namespace std::chrono;
  const long firstDay = history.originDay + std::lround(history.endTime * DaysPerYear);
  const year_month_day first{sys_days{days{firstDay}}};
  double previous = startVolume;
  for (int year = 1; forecast.stopTime > history.endTime; ++year) {
    year_month_day anniversary = first + years{year};
    if (!anniversary.ok()) anniversary = anniversary.year() / anniversary.month() / last;
    const long next = sys_days{anniversary}.time_since_epoch().count();
    const double yearEnd = static_cast<double>(next - history.originDay) / DaysPerYear;
    const double end = std::min(yearEnd, forecast.stopTime);
    const double volume = curve.Cumulative(end);
    ForecastYear row;
    row.year = year;
    row.endDay = history.originDay + std::lround(end * DaysPerYear) - 1;
    row.rate = curve.Rate(end);
    row.volume = volume - previous;
    row.cumulative = forecast.cumulative + (volume - startVolume);
    forecast.years.push_back(row);
    previous = volume;
    if (yearEnd >= forecast.stopTime) break;
  }
  return forecast;
}

}  // namespace wellrun
