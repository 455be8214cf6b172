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
  forecast.horizonTime = history.endTime + horizonYears;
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
  // its anniversary (a 29 February, or a 31st, starts periods that end on the
  // last day of a shorter month).
  using namespace std::chrono;
  std::vector<ForecastPeriod> periods;
  const long firstDay = history.originDay + std::lround(history.endTime * DaysPerYear);
  const year_month_day first{sys_days{days{firstDay}}};
  const double startVolume = curve.Cumulative(history.endTime);
  double previous = startVolume;
  for (int number = 1; forecast.stopTime > history.endTime; ++number) {
    year_month_day anniversary =
        step == ForecastStep::Yearly ? first + years{number} : first + months{number};
    if (!anniversary.ok()) anniversary = anniversary.year() / anniversary.month() / last;
    const long next = sys_days{anniversary}.time_since_epoch().count();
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
