#include "decline/DeclineCurve.h"

#include <cmath>
#include <limits>

#include "decline/IncompleteGamma.h"
#include "decline/ScalarSearch.h"

namespace wellrun {

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();
// Below this distance from 1 an exponent is taken at its limit (the harmonic
// volume, Duong's curve at m = 1), where the general form divides zero by zero.
constexpr double LimitBand = 1e-12;
// Over a period this short against the decline (span times decline), an Arps
// period's average is its rate at the middle times the series of its
// derivatives, to within (span D)^6 / 300000: far below a reading's rounding,
// and cheaper than the two volumes.
constexpr double SeriesSpan = 0.05;
// Times searched for on Duong's curve: to this precision in ln(t), and never
// beyond this many years.
constexpr double TimeTolerance = 1e-12;
constexpr double LongestTime = 1e6;

}  // namespace

double Expm1Over(double x, double y) { return std::abs(x) < LimitBand ? y : std::expm1(x * y) / x; }

double NominalDecline(double effective) { return -std::log1p(-effective); }
double EffectiveDecline(double nominal) { return -std::expm1(-nominal); }

DeclineCurve DeclineCurve::Arps(double qi, double di, double b, double terminal) {
  return {CurveShape::Arps, qi, di, b, b > 0 ? terminal : 0};
}

DeclineCurve DeclineCurve::Stretched(double qi, double tau, double n, double terminal) {
  return {CurveShape::Stretched, qi, tau, n, n < 1 ? terminal : 0};
}

DeclineCurve DeclineCurve::Duong(double q1, double a, double m, double terminal) {
  return {CurveShape::Duong, q1, a, m, terminal};
}

DeclineCurve::DeclineCurve(CurveShape shape, double qi, double first, double second,
                           double terminal)
    : shape_(shape),
      qi_(qi),
      first_(first),
      second_(second),
      terminal_(terminal > 0 ? terminal : 0),
      switchTime_(Infinity) {
  // The constant part of ln(volume).
  switch (shape_) {
    case CurveShape::Arps: logScale_ = std::log(second_ > 0 ? second_ * first_ : first_); break;
    case CurveShape::Stretched:
      logGamma_ = std::lgamma(1 / second_);
      logScale_ = std::log(first_ / second_) + logGamma_;
      break;
    case CurveShape::Duong: logScale_ = std::log(first_); break;
  }
  if (terminal_ > 0) {
    switchTime_ = FindSwitch();
    if (std::isfinite(switchTime_)) {
      logShapeAtSwitch_ = OwnLogShape(switchTime_);
      volumeAtSwitch_ = OwnVolume(0, switchTime_);
    }
  }
}

DeclineCurve DeclineCurve::Scaled(double qi) const {
  DeclineCurve curve = *this;
  curve.qi_ = qi;
  return curve;
}

// The own forms.

double DeclineCurve::OwnLogShape(double t) const {
  switch (shape_) {
    case CurveShape::Arps:
      if (second_ == 0) return -first_ * t;
      return -std::log1p(second_ * first_ * t) / second_;
    case CurveShape::Stretched: return -std::pow(t / first_, second_);
    case CurveShape::Duong: {
      const double log = std::log(t);
      return -second_ * log + first_ * Expm1Over(1 - second_, log);
    }
  }
  return 0;
}

double DeclineCurve::OwnDecline(double t) const {
  switch (shape_) {
    case CurveShape::Arps: return first_ / (1 + second_ * first_ * t);
    case CurveShape::Stretched: return second_ / first_ * std::pow(t / first_, second_ - 1);
    case CurveShape::Duong: return second_ / t - first_ * std::pow(t, -second_);
  }
  return 0;
}

double DeclineCurve::OwnLogAverage(double t0, double t1, double logSpan) const {
  const double span = t1 - t0;
  switch (shape_) {
    case CurveShape::Arps: {
      const double d = first_, b = second_;
      const double middle = (t0 + t1) / 2;
      const double dm = OwnDecline(middle);
      if (span * dm < SeriesSpan) {
        // The average is q(m) (1 + s^2 q''/24q + s^4 q''''/1920q), with
        // q''/q = (1 + b) D^2 and q''''/q = (1 + b)(1 + 2b)(1 + 3b) D^4; the
        // factor is below 1.0004, so three terms of its logarithm are exact.
        const double x = span * span * dm * dm;
        const double f = x * (1 + b) / 24 * (1 + x * (1 + 2 * b) * (1 + 3 * b) / 80);
        return OwnLogShape(middle) + f * (1 - f * (0.5 - f / 3));
      }
      if (b == 0) return -d * t0 + std::log(-std::expm1(-d * span)) - logScale_ - logSpan;
      // With u = ln(1 + b D t) and e = 1 - 1/b, the volume is
      // exp(e u0) (exp(e (u1 - u0)) - 1) / e / (b D).
      const double u0 = std::log1p(b * d * t0);
      const double du = std::log1p(b * d * span / (1 + b * d * t0));
      const double e = 1 - 1 / b;
      return e * u0 + std::log(Expm1Over(e, du)) - logScale_ - logSpan;
    }
    case CurveShape::Stretched: {
      const double tau = first_, n = second_, a = 1 / n;
      const IncompleteGamma low = RegularizedGamma(a, std::pow(t0 / tau, n), logGamma_);
      const IncompleteGamma high = RegularizedGamma(a, std::pow(t1 / tau, n), logGamma_);
      return StretchedLogAverage(low, high, logSpan);
    }
    case CurveShape::Duong: {
      // The volume to t is exp(E(t)) / a, E the exponential's argument.
      const double a = first_, m = second_;
      auto e = [&](double t) {
        if (t > 0) return a * Expm1Over(1 - m, std::log(t));
        return m < 1 ? -a / (1 - m) : -Infinity;
      };
      const double e0 = e(t0), e1 = e(t1);
      return e1 + std::log(-std::expm1(e0 - e1)) - logScale_ - logSpan;
    }
  }
  return 0;
}

double DeclineCurve::StretchedLogAverage(const IncompleteGamma& low, const IncompleteGamma& high,
                                         double logSpan) const {
  // The smaller of P and Q is exact: their difference is taken on that side.
  const double share = low.q < 0.5 ? low.q - high.q : high.p - low.p;
  return logScale_ + std::log(share) - logSpan;
}

double DeclineCurve::OwnVolume(double t0, double t1) const {
  if (!(t1 > t0)) return 0;
  const double span = t1 - t0;
  return std::exp(OwnLogAverage(t0, t1, std::log(span))) * span;
}

double DeclineCurve::DuongPeak() const {
  const double a = first_, m = second_;
  return m > 1 ? std::pow(a / m, 1 / (m - 1)) : 0;
}

double DeclineCurve::DeclineEnd() const {
  if (shape_ != CurveShape::Duong) return Infinity;
  const double a = first_, m = second_;
  if (m < 1) return std::pow(m / a, 1 / (1 - m));
  if (m == 1 && a >= 1) return 0;
  return Infinity;
}

double DeclineCurve::OwnTimeToLog(double target, double from, double end) const {
  switch (shape_) {
    case CurveShape::Arps: {
      const double d = first_, b = second_;
      const double t = b == 0 ? -target / d : std::expm1(-b * target) / (b * d);
      return t <= end ? std::max(t, from) : Infinity;
    }
    case CurveShape::Stretched: {
      const double t = target < 0 ? first_ * std::pow(-target, 1 / second_) : 0;
      return t <= end ? std::max(t, from) : Infinity;
    }
    case CurveShape::Duong: {
      // The rate falls from the peak to the end of the decline: searched for
      // on that stretch.
      double low = std::max(from, DuongPeak());
      if (OwnLogShape(low) <= target) return low;
      double high = std::min(end, DeclineEnd());
      if (!std::isfinite(high)) {
        high = std::max(2 * low, 1.0);
        while (OwnLogShape(high) > target && high < LongestTime) high *= 2;
      }
      if (!(OwnLogShape(high) <= target)) return Infinity;
      auto gap = [&](double logT) { return OwnLogShape(std::exp(logT)) - target; };
      const double lowLog = low > 0 ? std::log(low) : std::log(high) - 60;
      return std::exp(
          FindRoot(gap, lowLog, std::log(high), gap(lowLog), gap(std::log(high)), TimeTolerance).x);
    }
  }
  return Infinity;
}

double DeclineCurve::FindSwitch() const {
  const double t = terminal_;
  switch (shape_) {
    case CurveShape::Arps: {
      const double d = first_, b = second_;
      return d <= t ? 0 : (d / t - 1) / (b * d);
    }
    case CurveShape::Stretched: {
      const double tau = first_, n = second_;
      return tau * std::pow(n / (t * tau), 1 / (1 - n));
    }
    case CurveShape::Duong: {
      // Where the decline, falling after its greatest value, comes down to
      // the terminal one (at the rate's peak when it never rises above it).
      const double a = first_, m = second_;
      double low = 0;
      if (m > 1) {
        const double steepest = std::pow(a, 1 / (m - 1));
        if (OwnDecline(steepest) <= t) return DuongPeak();
        low = steepest;
      } else if (m == 1) {
        return a < 1 ? (1 - a) / t : 0;
      }
      auto gap = [&](double logT) { return OwnDecline(std::exp(logT)) - t; };
      double lowLog = low > 0 ? std::log(low) : -60;
      double highLog = std::isfinite(DeclineEnd()) ? std::log(DeclineEnd()) : lowLog + 1;
      while (gap(highLog) > 0 && highLog < std::log(LongestTime)) highLog += 1;
      if (gap(highLog) > 0) return Infinity;
      while (gap(lowLog) < 0 && lowLog > -60) lowLog -= 1;
      return std::exp(FindRoot(gap, lowLog, highLog, gap(lowLog), gap(highLog), TimeTolerance).x);
    }
  }
  return Infinity;
}

// The whole curve: the own form up to the switch, the terminal decline after.

double DeclineCurve::LogShape(double t) const {
  if (t > switchTime_) return logShapeAtSwitch_ - terminal_ * (t - switchTime_);
  return OwnLogShape(t);
}

double DeclineCurve::Rate(double t) const { return qi_ * std::exp(LogShape(t)); }

double DeclineCurve::Decline(double t) const { return t > switchTime_ ? terminal_ : OwnDecline(t); }

double DeclineCurve::Cumulative(double t) const {
  if (t <= 0) return 0;
  if (t <= switchTime_) return qi_ * OwnVolume(0, t) * DaysPerYear;
  const double after =
      std::exp(logShapeAtSwitch_) * -std::expm1(-terminal_ * (t - switchTime_)) / terminal_;
  return qi_ * (volumeAtSwitch_ + after) * DaysPerYear;
}

double DeclineCurve::LogPeriodAverage(double t0, double t1) const {
  return LogPeriodAverage(t0, t1, std::log(t1 - t0));
}

double DeclineCurve::LogPeriodAverage(double t0, double t1, double logSpan) const {
  if (t1 <= switchTime_) return OwnLogAverage(t0, t1, logSpan);
  // The terminal decline's average over [s0, t1] against its rate at s0.
  auto terminalLogVolume = [&](double s0) {
    return LogShape(s0) + std::log(-std::expm1(-terminal_ * (t1 - s0)) / terminal_);
  };
  if (t0 >= switchTime_) return terminalLogVolume(t0) - logSpan;
  const double before = OwnVolume(t0, switchTime_);
  return std::log(before + std::exp(terminalLogVolume(switchTime_))) - logSpan;
}

void DeclineCurve::LogPeriodAverages(const double* t0, const double* t1, const double* logSpan,
                                     std::size_t n, double* out) const {
  if (shape_ != CurveShape::Stretched) {
    for (std::size_t i = 0; i < n; ++i) out[i] = LogPeriodAverage(t0[i], t1[i], logSpan[i]);
    return;
  }
  // The incomplete gamma function, the costly part, once at each boundary.
  const double tau = first_, power = second_, a = 1 / power;
  IncompleteGamma previous{};
  double previousEnd = -1;
  for (std::size_t i = 0; i < n; ++i) {
    if (t1[i] > switchTime_) {
      out[i] = LogPeriodAverage(t0[i], t1[i], logSpan[i]);
      previousEnd = -1;
      continue;
    }
    const IncompleteGamma low = t0[i] == previousEnd
                                    ? previous
                                    : RegularizedGamma(a, std::pow(t0[i] / tau, power), logGamma_);
    previous = RegularizedGamma(a, std::pow(t1[i] / tau, power), logGamma_);
    previousEnd = t1[i];
    out[i] = StretchedLogAverage(low, previous, logSpan[i]);
  }
}

double DeclineCurve::TimeToRate(double rate, double from) const {
  if (!(rate > 0)) return Infinity;
  const double target = std::log(rate / qi_);
  if (LogShape(from) <= target && !(shape_ == CurveShape::Duong && from < DuongPeak())) {
    return from;
  }
  if (from < switchTime_) {
    const double own = OwnTimeToLog(target, from, switchTime_);
    if (std::isfinite(own) || !std::isfinite(switchTime_)) return own;
  }
  const double start = std::max(from, switchTime_);
  return start + std::max(0.0, (LogShape(start) - target) / terminal_);
}

double DeclineCurve::FirstYearDecline() const {
  if (shape_ == CurveShape::Duong) return NAN;
  return -std::expm1(OwnLogShape(1));
}

double DeclineCurve::TangentDecline() const {
  if (shape_ != CurveShape::Arps) return NAN;
  return EffectiveDecline(first_);
}

}  // namespace wellrun
