// Decline curves of three families, with an optional terminal exponential
// decline that takes over once the curve's own decline has fallen to it:
//   Arps:                   q = qi (1 + b Di t)^(-1/b)  (exponential at b = 0,
//                           harmonic at b = 1);
//   stretched exponential:  q = qi exp(-(t / tau)^n);
//   Duong:                  q = q1 t^-m exp(a (t^(1-m) - 1) / (1 - m)), q1 the
//                           rate at one year.
// Time is in years from the start of the curve, rates are per day, volumes
// are rate times days. Every volume and every average over a period is in
// closed form.
#pragma once

#include <cstddef>

namespace wellrun {

struct IncompleteGamma;

constexpr double DaysPerYear = 365.25;

// A nominal decline per year from an effective one (the fraction lost in a
// year of exponential decline) and back.
double NominalDecline(double effective);
double EffectiveDecline(double nominal);

// expm1(x y) / x, which tends to y as x tends to 0: the form in which Duong's
// curve and the Arps volumes stay exact at their limits.
double Expm1Over(double x, double y);

enum class CurveShape { Arps, Stretched, Duong };

class DeclineCurve {
 public:
  // qi: the rate at time 0; di: the nominal decline per year at time 0; b:
  // the hyperbolic exponent. An exponential curve (b = 0) declines at di
  // throughout: the terminal decline does not apply to it.
  static DeclineCurve Arps(double qi, double di, double b, double terminal = 0);
  // tau: the characteristic time in years; n: the exponent, above 0 and at
  // most 1 (1: exponential, again without a terminal decline).
  static DeclineCurve Stretched(double qi, double tau, double n, double terminal = 0);
  // q1: the rate at one year; a (per year^(1-m)) and m above 0.
  static DeclineCurve Duong(double q1, double a, double m, double terminal = 0);

  DeclineCurve() : DeclineCurve(CurveShape::Arps, 1, 1, 0, 0) {}

  CurveShape shape() const { return shape_; }
  // The scale: the rate at time 0 (at one year for Duong's curve).
  double qi() const { return qi_; }
  // The two parameters of the shape: Di and b, tau and n, or a and m.
  double first() const { return first_; }
  double second() const { return second_; }
  double di() const { return first_; }
  double b() const { return second_; }
  // The terminal decline, nominal per year; 0 when none applies.
  double terminal() const { return terminal_; }
  // The same curve with another scale.
  DeclineCurve Scaled(double qi) const;

  // The time at which the terminal decline takes over (years), infinity when
  // it never does.
  double SwitchTime() const { return switchTime_; }

  // ln(rate(t) / qi): the shape without its scale.
  double LogShape(double t) const;
  double Rate(double t) const;
  // The instantaneous nominal decline at t, per year.
  double Decline(double t) const;
  // The volume produced from time 0 to t.
  double Cumulative(double t) const;
  // ln of (the average rate from t0 to t1 / qi), t0 < t1: what a reading of
  // that period is compared with.
  double LogPeriodAverage(double t0, double t1) const;
  // The same given ln(t1 - t0), for a fit that knows it.
  double LogPeriodAverage(double t0, double t1, double logSpan) const;
  // The same for n periods at once, into out[i]: the volume up to a period's
  // end is worked out once where the next period begins there.
  void LogPeriodAverages(const double* t0, const double* t1, const double* logSpan, std::size_t n,
                         double* out) const;
  // The first time from `from` on at which the rate has fallen to `rate`
  // (`from` when it already has; infinity when it never does).
  double TimeToRate(double rate, double from = 0) const;
  // The secant effective decline of the first year: the fraction of the rate
  // lost between time 0 and one year (before any terminal decline); not a
  // number for Duong's curve, whose rate at time 0 is unbounded.
  double FirstYearDecline() const;
  // The effective decline a year at the initial nominal decline (the
  // tangent), for the Arps curves.
  double TangentDecline() const;

 private:
  DeclineCurve(CurveShape shape, double qi, double first, double second, double terminal);

  // The curve's own form, without the scale or the terminal decline.
  double OwnLogShape(double t) const;
  double OwnDecline(double t) const;
  // ln of the average rate (at a scale of 1) from t0 to t1, given ln(t1 - t0),
  // and the volume (rate times years).
  double OwnLogAverage(double t0, double t1, double logSpan) const;
  double OwnVolume(double t0, double t1) const;
  // The stretched form's ln(average) from P and Q at a period's two ends.
  double StretchedLogAverage(const IncompleteGamma& low, const IncompleteGamma& high,
                             double logSpan) const;
  // The first time from `from` on at which the own form falls to `target` (in
  // ln), no later than `end`; infinity when it does not.
  double OwnTimeToLog(double target, double from, double end) const;
  double FindSwitch() const;
  // Duong's curve: the time its rate peaks (0 for m <= 1) and the time its
  // own decline ends (its rate rises again, for m < 1), infinity otherwise.
  double DuongPeak() const;
  double DeclineEnd() const;

  CurveShape shape_;
  double qi_, first_, second_, terminal_;
  double switchTime_;
  double logShapeAtSwitch_ = 0;
  double volumeAtSwitch_ = 0;  // rate times years, at a scale of 1
  double logScale_ = 0;        // the constant part of ln(volume)
  double logGamma_ = 0;        // ln(gamma(1/n)), for the stretched form
};

}  // namespace wellrun
