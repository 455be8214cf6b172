#include "decline/DeclineForecast.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace wellrun {

namespace {

// The time at which the rate falls to the limit, no earlier than the start.
double LimitTime(const DeclineCurve& curve, double startTime, double limitRate) {
  return curve.TimeToRate(limitRate, startTime);
}

// The day after the history: the first day of the forecast.
long FirstDay(const DeclineHistory& history) {
  return history.originDay + std::lround(history.endTime * DaysPerYear);
}

// A calendar date `count` years or months after `first`, on the last day of
// a shorter month where that day is missing (29 February, a 31st).
long DayAfter(long first, int count, ForecastStep step) {
  using namespace std::chrono;
  const year_month_day start{sys_days{days{first}}};
  year_month_day date = step == ForecastStep::Yearly ? start + years{count} : start + months{count};
  if (!date.ok()) date = date.year() / date.month() / last;
  return sys_days{date}.time_since_epoch().count();
}

// The end of the horizon: the anniversary of the forecast's first day after
// the whole years, and the fraction of a year beyond it, so that a horizon
// of N years holds exactly N calendar years.
double HorizonTime(const DeclineHistory& history, double horizonYears) {
  const double whole = std::floor(horizonYears);
  const long anniversary =
      DayAfter(FirstDay(history), static_cast<int>(whole), ForecastStep::Yearly);
  return static_cast<double>(anniversary - history.originDay) / DaysPerYear +
         (horizonYears - whole);
}

}  // namespace

double RemainingVolume(const DeclineCurve& curve, double startTime, double limitRate,
                       double horizonTime) {
  const double stop = std::min(LimitTime(curve, startTime, limitRate), horizonTime);
  return curve.Cumulative(stop) - curve.Cumulative(startTime);
}

DeclineForecast ForecastDecline(const DeclineCurve& curve, const DeclineHistory& history,
                                double limitRate, double horizonYears) {
  DeclineForecast forecast;
  forecast.limitRate = limitRate;
  forecast.startTime = history.endTime;
  forecast.startRate = curve.Rate(history.endTime);
  forecast.cumulative = history.cumulative;
  const double limitTime = LimitTime(curve, history.endTime, limitRate);
  forecast.horizonTime = HorizonTime(history, horizonYears);
  forecast.limitReached = limitTime <= forecast.horizonTime;
  forecast.stopTime = std::min(limitTime, forecast.horizonTime);
  forecast.remaining = curve.Cumulative(forecast.stopTime) - curve.Cumulative(history.endTime);
  forecast.eur = forecast.cumulative + forecast.remaining;
  forecast.years = ForecastPeriods(curve, history, forecast, ForecastStep::Yearly);
  return forecast;
}

std::vector<ForecastPeriod> ForecastPeriods(const DeclineCurve& curve,
                                            const DeclineHistory& history,
                                            const DeclineForecast& forecast, ForecastStep step) {
  // Calendar periods from the day after the history: each ends the day before
  // its anniversary.
  std::vector<ForecastPeriod> periods;
  const long firstDay = FirstDay(history);
  const double startVolume = curve.Cumulative(history.endTime);
  double previous = startVolume;
  for (int number = 1; forecast.stopTime > history.endTime; ++number) {
    const long next = DayAfter(firstDay, number, step);
    const double periodEnd = static_cast<double>(next - history.originDay) / DaysPerYear;
    const double end = std::min(periodEnd, forecast.stopTime);
    const double volume = curve.Cumulative(end);
    ForecastPeriod period;
    period.number = number;
    period.endDay = history.originDay + std::lround(end * DaysPerYear) - 1;
    period.endTime = end;
    period.rate = curve.Rate(end);
    period.volume = volume - previous;
    period.cumulative = forecast.cumulative + (volume - startVolume);
    periods.push_back(period);
    previous = volume;
    if (periodEnd >= forecast.stopTime) break;
  }
  return periods;
}

}  // namespace wellrun
