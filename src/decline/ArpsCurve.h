// Arps' decline curves: exponential (b = 0), hyperbolic (0 < b, b != 1) and
// harmonic (b = 1), with an optional terminal exponential decline that takes
// over once the curve's own decline has fallen to it. Time is in years from
// the start of the curve, rates are per day, volumes are rate times days.
#pragma once

namespace wellrun {

constexpr double DaysPerYear = 365.25;

// A nominal decline per year from an effective one (the fraction lost in a
// year of exponential decline) and back.
double NominalDecline(double effective);
double EffectiveDecline(double nominal);

class ArpsCurve {
 public:
  // qi: the rate at time 0; di: the nominal decline per year at time 0; b:
  // the hyperbolic exponent; terminal: the nominal decline per year of the
  // terminal exponential decline, 0 for none. The terminal decline applies
  // only to curves with b > 0 (an exponential curve declines at di
  // throughout).
  ArpsCurve(double qi, double di, double b, double terminal = 0);

  double qi() const { return qi_; }
  double di() const { return di_; }
  double b() const { return b_; }
  double terminal() const { return terminal_; }

  // The time at which the terminal decline takes over (years), infinity when
  // it never does.
  double SwitchTime() const { return switchTime_; }

  // ln(rate(t) / qi): the fitted shape without its scale.
  double LogShape(double t) const;
  double Rate(double t) const;
  // The instantaneous nominal decline at t, per year.
  double Decline(double t) const;
  // The volume produced from time 0 to t.
  double Cumulative(double t) const;
  // The first time at which the rate has fallen to `rate` (0 when it starts
  // at or below it; infinity when it never gets there).
  double TimeToRate(double rate) const;
  // The effective decline of the first year: the fraction of the rate lost
  // between time 0 and one year (before any terminal decline).
  double FirstYearDecline() const;
  // ln of (average rate over a period of `span` years centred on t) / rate(t),
  // to second order in the span (exact within (span D)^4 / 1000): the gap
  // between a period's reading and the curve's rate at the period's middle.
  double PeriodAverageGap(double t, double span) const;

 private:
  // Volume from 0 to t (t at most the switch time) along the curve's own form.
  double ArpsCumulative(double t) const;

  double qi_, di_, b_, terminal_;
  double switchTime_;
  double logShapeAtSwitch_ = 0;
  double cumulativeAtSwitch_ = 0;
};

}  // namespace wellrun
