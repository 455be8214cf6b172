/*
 * Checks ArpsCurve against closed-form values: rates, cumulative volumes in rate-days (years times
 * 365.25) and their inverse in time, the switch to a terminal decline where the curve's own
 * decline falls to it, and conversions between nominal and effective declines. The constructor
 * takes qi, Di and b, then an optional terminal decline. For example, the hyperbolic case gives
 * 100 (1 + 0.5 × 2 × 1)^-2 = 25, and its volume is 100 / (0.5 × 2) × (1 − 0.5) × 365.25 = 18262.5.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "decline/ArpsCurve.h"

namespace wellrun {
namespace {

TEST(ArpsCurve, RatesVolumesAndTimesOfEachForm) {
  const struct {
    const char* name;
    ArpsCurve curve;
    double t;
    double rate;
    double cumulative;  // rate times days, from 0 to t
  } cases[] = {
      {"exponential", ArpsCurve(100, std::log(2.0), 0), 1, 50, 26347.218184234698},
      {"harmonic", ArpsCurve(100, 1, 1), 1, 50, 25317.200769952004},
      {"hyperbolic", ArpsCurve(100, 2, 0.5), 1, 25, 18262.5},
      // b = 1, Di = 1, terminal 0.1: the decline falls to 0.1 after 9 years.
      {"terminal", ArpsCurve(100, 1, 1, 0.1), 19, 3.6787944117144233, 107190.12393282058},
      // An exponential curve keeps its own decline: no terminal one.
      {"exponential ignores terminal", ArpsCurve(100, std::log(2.0), 0, 1), 1, 50,
       26347.218184234698},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(c.curve.Rate(c.t), c.rate, 1e-9 * c.rate) << c.name;
    EXPECT_NEAR(c.curve.Cumulative(c.t), c.cumulative, 1e-9 * c.cumulative) << c.name;
    // TimeToRate inverts Rate, so each case's rate maps back to its t within an absolute 1e-9.
    EXPECT_NEAR(c.curve.TimeToRate(c.rate), c.t, 1e-9) << c.name;
  }
}

TEST(ArpsCurve, SwitchesToTheTerminalDeclineWhenItsOwnFallsToIt) {
  const ArpsCurve curve(100, 1, 1, 0.1);
  // For b = 1 and Di = 1 the decline is 1 / (1 + t), which reaches 0.1 at t = 9; from there the
  // rate 100 / 10 falls as exp(−0.1 × 10), giving 3.679 at t = 19.
  EXPECT_NEAR(curve.SwitchTime(), 9, 1e-12);
  EXPECT_NEAR(curve.Decline(8), 1.0 / 9, 1e-12);
  EXPECT_EQ(curve.Decline(10), 0.1);
  // A curve already declining slower than the terminal decline switches at once.
  EXPECT_EQ(ArpsCurve(100, 0.05, 1, 0.1).SwitchTime(), 0);
  EXPECT_TRUE(std::isinf(ArpsCurve(100, 1, 1, 0).SwitchTime()));
}

TEST(ArpsCurve, NearHarmonicExponentsGiveTheHarmonicVolume) {
  // With b just above 1 the general hyperbolic volume must stay near the harmonic value; the
  // tolerance widens as b moves from 1 + 1e-13 to 1 + 1e-7.
  EXPECT_NEAR(ArpsCurve(100, 1, 1 + 1e-13).Cumulative(1), 25317.200769952004, 1e-6);
  EXPECT_NEAR(ArpsCurve(100, 1, 1 + 1e-7).Cumulative(1), 25317.200769952004, 1e-2);
}

TEST(ArpsCurve, DeclinesNominalAndEffective) {
  // The nominal decline is −ln(1 − effective), so 0.06 effective gives 0.0618754 nominal. The
  // first-year decline is 1 − q(1)/qi: 1 − 25/100 = 0.75.
  EXPECT_NEAR(NominalDecline(0.06), 0.06187540371808747, 1e-15);
  EXPECT_NEAR(EffectiveDecline(0.06187540371808747), 0.06, 1e-15);
  EXPECT_NEAR(ArpsCurve(100, 2, 0.5).FirstYearDecline(), 0.75, 1e-15);
  EXPECT_NEAR(ArpsCurve(100, std::log(2.0), 0).FirstYearDecline(), 0.5, 1e-15);
}

TEST(ArpsCurve, TimesToRatesOutsideTheCurve) {
  const ArpsCurve curve(100, 1, 0.5);
  // A rate above qi is reached at time 0, and a rate of zero is never reached.
  EXPECT_EQ(curve.TimeToRate(150), 0);
  EXPECT_TRUE(std::isinf(curve.TimeToRate(0)));
}

}  // namespace
}  // namespace wellrun
