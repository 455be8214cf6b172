/*
 * Follows an Arps curve over time in years, switching a hyperbolic one to exponential decline at
 * the terminal rate; the constructor precomputes the switch time and the log shape and cumulative
 * there, which Rate, Cumulative and TimeToRate use to split at that time.
 */
#include "decline/ArpsCurve.h"

#include <cmath>
#include <limits>

namespace wellrun {

namespace {
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Below this distance from 1 the hyperbolic volume is taken in its harmonic
// form, where the general one divides zero by zero.
constexpr double HarmonicBand = 1e-12;
}  // namespace

// An effective 0.3 a year gives a nominal -ln(0.7), about 0.357; EffectiveDecline inverts it.
double NominalDecline(double effective) { return -std::log1p(-effective); }
double EffectiveDecline(double nominal) { return -std::expm1(-nominal); }

ArpsCurve::ArpsCurve(double qi, double di, double b, double terminal)
    : qi_(qi), di_(di), b_(b), terminal_(b > 0 ? terminal : 0), switchTime_(Infinity) {
  if (terminal_ > 0) {
    // The switch is where the hyperbolic decline reaches terminal: di 0.5, terminal 0.1, b 1 gives
    // (5 - 1) / 0.5 = 8 years.
    switchTime_ = di_ <= terminal_ ? 0 : (di_ / terminal_ - 1) / (b_ * di_);
    logShapeAtSwitch_ = -std::log1p(b_ * di_ * switchTime_) / b_;
    cumulativeAtSwitch_ = ArpsCumulative(switchTime_);
  } else {
    // Minus infinity makes TimeToRate always take the single-curve branch.
    logShapeAtSwitch_ = -Infinity;
  }
}

double ArpsCurve::LogShape(double t) const {
  if (t > switchTime_) return logShapeAtSwitch_ - terminal_ * (t - switchTime_);
  if (b_ == 0) return -di_ * t;
  return -std::log1p(b_ * di_ * t) / b_;
}

double ArpsCurve::Rate(double t) const { return qi_ * std::exp(LogShape(t)); }

double ArpsCurve::Decline(double t) const {
  if (t > switchTime_) return terminal_;
  return di_ / (1 + b_ * di_ * t);
}

double ArpsCurve::ArpsCumulative(double t) const {
  double years;
  if (b_ == 0) {
    years = -std::expm1(-di_ * t) / di_;
  } else {
    const double log = std::log1p(b_ * di_ * t);
    // At b = 1 the general formula would divide by b - 1 = 0, so the logarithm over b di is the
    // volume.
    if (std::abs(b_ - 1) < HarmonicBand) {
      years = log / (b_ * di_);
    } else {
      years = std::expm1((b_ - 1) / b_ * log) / ((b_ - 1) * di_);
    }
  }
  return qi_ * years * DaysPerYear;
}

double ArpsCurve::Cumulative(double t) const {
  if (t <= 0) return 0;
  if (t <= switchTime_) return ArpsCumulative(t);
  const double switchRate = qi_ * std::exp(logShapeAtSwitch_);
  return cumulativeAtSwitch_ +
         switchRate * -std::expm1(-terminal_ * (t - switchTime_)) / terminal_ * DaysPerYear;
}

double ArpsCurve::TimeToRate(double rate) const {
  // Zero, negative and NaN rates give infinity: they are never reached.
  if (!(rate > 0)) return Infinity;
  if (rate >= qi_) return 0;
  const double target = std::log(rate / qi_);
  if (target >= logShapeAtSwitch_) {
    if (b_ == 0) return -target / di_;
    return std::expm1(-b_ * target) / (b_ * di_);
  }
  // Past the switch the log shape falls by terminal per year, in a straight line.
  return switchTime_ + (logShapeAtSwitch_ - target) / terminal_;
}

double ArpsCurve::FirstYearDecline() const {
  if (b_ == 0) return EffectiveDecline(di_);
  // The rate shape after one year is (1 + b di)^(-1/b); the decline is one minus that.
  return -std::expm1(-std::log1p(b_ * di_) / b_);
}

double ArpsCurve::PeriodAverageGap(double t, double span) const {
  const double decline = Decline(t);
  // After the switch the decline is exponential, so b drops out of the factor.
  const double exponent = t > switchTime_ ? 0 : b_;
  // The average of q over the period is q(t) (1 + span^2 q''/q / 24), and
  // q''/q = (1 + b) D^2; the logarithm of that factor is the same to this order.
  return span * span * (1 + exponent) * decline * decline / 24;
}

}  // namespace wellrun
