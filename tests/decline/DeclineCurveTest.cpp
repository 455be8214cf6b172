#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "decline/DeclineCurve.h"

namespace wellrun {
namespace {

TEST(DeclineCurve, RatesVolumesAndTimesOfEachForm) {
  const struct {
    const char* name;
    DeclineCurve curve;
    double t;
    double rate;
    double cumulative;  // rate times days, from 0 to t
  } cases[] = {
      {"exponential", DeclineCurve::Arps(100, std::log(2.0), 0), 1, 50, 26347.218184234698},
      {"harmonic", DeclineCurve::Arps(100, 1, 1), 1, 50, 25317.200769952004},
      {"hyperbolic", DeclineCurve::Arps(100, 2, 0.5), 1, 25, 18262.5},
      // b = 1, Di = 1, terminal 0.1: the decline falls to 0.1 after 9 years.
      {"terminal", DeclineCurve::Arps(100, 1, 1, 0.1), 19, 3.6787944117144233, 107190.12393282058},
      // An exponential curve keeps its own decline: no terminal one.
      {"exponential ignores terminal", DeclineCurve::Arps(100, std::log(2.0), 0, 1), 1, 50,
       26347.218184234698},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.curve.Rate(c.t), c.rate, 1e-9 * c.rate) << c.name;
    EXPECT_NEAR(c.curve.Cumulative(c.t), c.cumulative, 1e-9 * c.cumulative) << c.name;
    EXPECT_NEAR(c.curve.TimeToRate(c.rate), c.t, 1e-9) << c.name;
  }
}

TEST(DeclineCurve, SwitchesToTheTerminalDeclineWhenItsOwnFallsToIt) {
  const DeclineCurve curve = DeclineCurve::Arps(100, 1, 1, 0.1);
  EXPECT_NEAR(curve.SwitchTime(), 9, 1e-12);
  EXPECT_NEAR(curve.Decline(8), 1.0 / 9, 1e-12);
  EXPECT_EQ(curve.Decline(10), 0.1);
  // A curve already declining slower than the terminal decline switches at once.
  EXPECT_EQ(DeclineCurve::Arps(100, 0.05, 1, 0.1).SwitchTime(), 0);
  EXPECT_TRUE(std::isinf(DeclineCurve::Arps(100, 1, 1, 0).SwitchTime()));
}

TEST(DeclineCurve, NearHarmonicExponentsGiveTheHarmonicVolume) {
  EXPECT_NEAR(DeclineCurve::Arps(100, 1, 1 + 1e-13).Cumulative(1), 25317.200769952004, 1e-6);
  EXPECT_NEAR(DeclineCurve::Arps(100, 1, 1 + 1e-7).Cumulative(1), 25317.200769952004, 1e-2);
}

TEST(DeclineCurve, DeclinesNominalAndEffective) {
  EXPECT_NEAR(NominalDecline(0.06), 0.06187540371808747, 1e-15);
  EXPECT_NEAR(EffectiveDecline(0.06187540371808747), 0.06, 1e-15);
  EXPECT_NEAR(DeclineCurve::Arps(100, 2, 0.5).FirstYearDecline(), 0.75, 1e-15);
  EXPECT_NEAR(DeclineCurve::Arps(100, std::log(2.0), 0).FirstYearDecline(), 0.5, 1e-15);
}

TEST(DeclineCurve, TimesToRatesOutsideTheCurve) {
  const DeclineCurve curve = DeclineCurve::Arps(100, 1, 0.5);
  EXPECT_EQ(curve.TimeToRate(150), 0);
  EXPECT_TRUE(std::isinf(curve.TimeToRate(0)));
}

// The rate integrated by Simpson's rule: the check on every closed form.
double Integrated(const DeclineCurve& curve, double t0, double t1) {
  const int steps = 200000;
  const double h = (t1 - t0) / steps;
  double sum = curve.Rate(t0) + curve.Rate(t1);
  for (int i = 1; i < steps; ++i) sum += (i % 2 ? 4 : 2) * curve.Rate(t0 + i * h);
  return sum * h / 3 * DaysPerYear;
}

TEST(DeclineCurve, VolumesAndPeriodAveragesOfEveryShapeAreExact) {
  const double month = 1.0 / 12, day = 1 / DaysPerYear;
  const struct {
    const char* name;
    DeclineCurve curve;
  } curves[] = {
      {"exponential", DeclineCurve::Arps(500, 0.7, 0)},
      // Most of the rate lost within the first month.
      {"steep hyperbolic", DeclineCurve::Arps(1000, 120, 1.5, 0.062)},
      {"harmonic with terminal", DeclineCurve::Arps(1000, 2, 1, 0.3)},
      {"hyperbolic below b 1", DeclineCurve::Arps(1000, 3, 0.4, 0.1)},
      {"stretched", DeclineCurve::Stretched(800, 0.3, 0.4)},
      {"stretched with terminal", DeclineCurve::Stretched(800, 0.3, 0.4, 0.15)},
      {"Duong m above 1", DeclineCurve::Duong(300, 0.8, 1.1, 0.1)},
      {"Duong m below 1", DeclineCurve::Duong(300, 1.5, 0.9, 0.1)},
      {"Duong m 1", DeclineCurve::Duong(300, 0.5, 1)},
  };
  for (const auto& c : curves) {
    const double s = c.curve.SwitchTime();
    std::vector<std::pair<double, double>> periods = {
        {month, 2 * month}, {3, 3 + month}, {10, 10 + day}, {0.5, 7}};
    // From time 0 where the rate's derivatives are bounded (Simpson's rule
    // cannot follow t^n or t^-m there).
    if (c.curve.shape() == CurveShape::Arps) periods.push_back({0, month});
    if (std::isfinite(s) && s > month) periods.push_back({s - month / 3, s + 2 * month / 3});
    for (const auto& [t0, t1] : periods) {
      const double volume = Integrated(c.curve, t0, t1);
      const double average = c.curve.qi() * std::exp(c.curve.LogPeriodAverage(t0, t1));
      EXPECT_NEAR(average * (t1 - t0) * DaysPerYear / volume, 1, 1e-9)
          << c.name << " from " << t0 << " to " << t1;
      EXPECT_NEAR((c.curve.Cumulative(t1) - c.curve.Cumulative(t0)) / volume, 1, 1e-9)
          << c.name << " from " << t0 << " to " << t1;
    }
    // The rate falls to a tenth of its value at two years, once.
    const double rate = c.curve.Rate(2) / 10;
    EXPECT_NEAR(c.curve.Rate(c.curve.TimeToRate(rate, 2)) / rate, 1, 1e-9) << c.name;
    // The terminal decline takes over where the own one has fallen to it.
    if (std::isfinite(s) && s > 0) {
      EXPECT_NEAR(c.curve.Decline(s * (1 - 1e-9)), c.curve.terminal(), 1e-6) << c.name;
    }
  }
}

}  // namespace
}  // namespace wellrun
