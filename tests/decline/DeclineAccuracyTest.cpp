// Synthetic wells with known parameters, fitted back: each history is made
// here from the true curve integrated numerically month by month (not with
// the closed forms under test), with log-normal noise from a fixed seed and a
// few shut-in months.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "decline/DeclineAnalysis.h"
#include "model/WellFile.h"

namespace wellrun {
namespace {

constexpr double TrueQi = 1000;        // a day
constexpr double TrueTerminal = 0.06;  // effective a year
constexpr double LimitRate = 1;        // a day

struct Truth {
  const char* name;
  DeclineModel model;
  double di;  // nominal a year
  double b;
  double terminalEffective = TrueTerminal;
};

// The true rate at t years: Arps with the terminal decline taking over where
// the curve's own decline falls to it (not for b = 0).
double TrueRate(const Truth& truth, double t) {
  const double terminal = -std::log(1 - truth.terminalEffective);
  double switchTime = INFINITY;
  if (truth.b > 0) switchTime = (truth.di / terminal - 1) / (truth.b * truth.di);
  auto arps = [&](double s) {
    return truth.b == 0 ? TrueQi * std::exp(-truth.di * s)
                        : TrueQi * std::pow(1 + truth.b * truth.di * s, -1 / truth.b);
  };
  return t <= switchTime ? arps(t) : arps(switchTime) * std::exp(-terminal * (t - switchTime));
}

// The true volume between t0 and t1 (years), by Simpson's rule.
// The volume of a daily rate(t) between t0 and t1 (years), by Simpson's rule.
template <typename Rate>
double Volume(Rate rate, double t0, double t1, int steps) {
  const double h = (t1 - t0) / steps;
  double sum = rate(t0) + rate(t1);
  for (int i = 1; i < steps; ++i) sum += (i % 2 ? 4 : 2) * rate(t0 + i * h);
  return sum * h / 3 * 365.25;
}

double TrueVolume(const Truth& truth, double t0, double t1, int steps) {
  return Volume([&](double t) { return TrueRate(truth, t); }, t0, t1, steps);
}

bool LeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int MonthDays(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && LeapYear(year) ? 29 : days[month - 1];
}

// A standard normal number from a fixed-seed generator (Box-Muller), the
// same on every library.
class Noise {
 public:
  explicit Noise(std::uint64_t seed = 16) : state_(seed) {}
  double Uniform() { return (static_cast<double>(Bits() >> 11) + 0.5) / 9007199254740992.0; }
  double Next() {
    const double u1 = (static_cast<double>(Bits() >> 11) + 0.5) / 9007199254740992.0;
    const double u2 = (static_cast<double>(Bits() >> 11) + 0.5) / 9007199254740992.0;
    return std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2);
  }

 private:
  std::uint64_t Bits() {  // splitmix64
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::uint64_t state_;
};

// Shut-in months: no production, the time goes on.
bool ShutIn(int row) { return row == 7 || row == 20 || row == 33; }

struct Synthetic {
  WellFileContent well;
  double endTime;  // years
  double trueEur;  // the readings' total and the true curve on to the limit or 50 years
};

// Each month's volume by Simpson's rule on `steps` steps: enough for the
// steepest first months.
Synthetic MakeWell(const Truth& truth, int rows, double noise, int steps = 64,
                   std::uint64_t seed = 16) {
  Synthetic made;
  Noise random(seed);
  double start = 0, total = 0;
  int month = 1, year = 2000;
  for (int row = 1; row <= rows; ++row) {
    const int days = MonthDays(month, year);
    const double end = start + days / 365.25;
    double volume = TrueVolume(truth, start, end, steps) * std::exp(noise * random.Next());
    if (ShutIn(row)) volume = 0;
    WellRecord& record = made.well.rows[row];
    record.date = std::to_string(month) + "/" + std::to_string(year);
    record.gas = static_cast<float>(volume);
    total += record.gas;
    start = end;
    if (++month > 12) month = 1, ++year;
  }
  made.well.recordCount = static_cast<float>(rows);
  made.endTime = start;
  // The true time of the limit, by bisection, within the 50-year horizon.
  double low = start, high = start + 50;
  if (TrueRate(truth, high) < LimitRate) {
    for (int i = 0; i < 200; ++i) {
      const double middle = (low + high) / 2;
      (TrueRate(truth, middle) > LimitRate ? low : high) = middle;
    }
  }
  made.trueEur = total + TrueVolume(truth, start, high, 20000);
  return made;
}

struct Tolerance {
  double qi, di, b, eur;  // relative, relative, absolute, relative
};

// Noise-free histories come back to the rounding of the readings (single-
// precision floats) and of the period averages, well inside these bounds and
// EUR within 2 %. Noisy ones (log-normal, standard deviation s in ln) within
// qi s, Di 3.5 s, b s and EUR 0.4 s: about what 36 monthly rows of one
// fixed-seed noise allow; longer histories land well inside.
Tolerance ToleranceFor(double noise) {
  if (noise == 0) return {0.001, 0.001, 0.001, 0.02};
  return {noise, 3.5 * noise, noise, 0.4 * noise};
}

TEST(DeclineAccuracy, RecoversKnownCurves) {
  const Truth truths[] = {
      {"exponential", DeclineModel::Exponential, 0.5, 0},
      {"hyperbolic b 0.5", DeclineModel::Hyperbolic, 0.8, 0.5},
      {"hyperbolic b 0.9", DeclineModel::Hyperbolic, 0.8, 0.9},
      {"hyperbolic b 1.5", DeclineModel::Hyperbolic, 0.8, 1.5},
      {"harmonic", DeclineModel::Harmonic, 0.8, 1},
  };
  for (const Truth& truth : truths) {
    for (int rows : {36, 120, 600}) {
      for (double noise : {0.0, 0.05, 0.2}) {
        const Synthetic made = MakeWell(truth, rows, noise);
        DeclineOptions options;
        options.model = truth.model;
        options.limitRate = LimitRate;
        options.range.samples = 0;  // the range is measured on its own
        const DeclineAnalysis analysis =
            AnalyseDecline(made.well.rows, made.well.recordCount, options);
        const std::string label = std::string(truth.name) + ", " + std::to_string(rows) +
                                  " rows, noise " + std::to_string(noise);
        ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << label << ": " << analysis.reason;
        EXPECT_EQ(analysis.history.zeroRows, 3) << label;
        const Tolerance tolerance = ToleranceFor(noise);
        const DeclineCurve& curve = analysis.fit.curve;
        EXPECT_NEAR(curve.qi() / TrueQi, 1, tolerance.qi) << label;
        EXPECT_NEAR(curve.di() / truth.di, 1, tolerance.di) << label;
        EXPECT_NEAR(curve.b(), truth.b, tolerance.b) << label;
        EXPECT_NEAR(analysis.forecast.eur / made.trueEur, 1, tolerance.eur) << label;
        // Clean fits hit no bound; a well whose history ends below the limit says so.
        const bool belowLimit = TrueRate(truth, made.endTime) < LimitRate;
        if (noise == 0) {
          const std::vector<std::string> flags =
              belowLimit ? std::vector<std::string>{"the fitted rate is already below the "
                                                    "economic limit"}
                         : std::vector<std::string>{};
          EXPECT_EQ(analysis.flags, flags) << label;
          // The model chosen by the information criterion is the true one.
          options.model = DeclineModel::Auto;
          const DeclineAnalysis chosen =
              AnalyseDecline(made.well.rows, made.well.recordCount, options);
          EXPECT_EQ(chosen.fit.model, truth.model) << label;
          EXPECT_NEAR(chosen.forecast.eur / made.trueEur, 1, tolerance.eur) << label;
        }
      }
    }
  }
}

// The RMSE printed is that of the curve printed: each reading against the
// printed curve's average over its period, integrated here numerically.
double PrintedCurveRmse(const DeclineAnalysis& analysis) {
  const DeclineCurve& curve = analysis.fit.curve;
  const Truth printed{"printed", analysis.fit.model, curve.di(), curve.b(),
                      EffectiveDecline(curve.terminal())};
  double sum = 0;
  int count = 0;
  for (const HistoryPoint& point : analysis.history.points) {
    const double t0 = point.time - point.span / 2, t1 = point.time + point.span / 2;
    const double average =
        TrueVolume(printed, t0, t1, 4096) / (point.span * 365.25) * curve.qi() / TrueQi;
    sum += std::pow(point.logRate - std::log(average), 2);
    ++count;
  }
  return std::sqrt(sum / count);
}

// Steep early declines (ordinary shale wells: b = 1.5 and a decline of 30 to
// 120 a year, most of it lost within the first month) and wells whose
// terminal decline makes most of the history, noise-free: every parameter
// comes back to 0.1 %, and the RMSE printed is the printed curve's.
TEST(DeclineAccuracy, RecoversSteepAndTerminalDominatedWells) {
  const struct {
    Truth truth;
    int rows;
    double dmin;  // effective a year
  } cases[] = {
      {{"steep, Di 30", DeclineModel::Hyperbolic, 30, 1.5}, 120, 0.06},
      {{"steep, Di 60", DeclineModel::Hyperbolic, 60, 1.5}, 120, 0.06},
      {{"steep, Di 120", DeclineModel::Hyperbolic, 120, 1.5}, 120, 0.06},
      {{"steep harmonic, Di 60", DeclineModel::Harmonic, 60, 1}, 60, 0.06},
      // The terminal decline from the fourth year of fifteen, at 15 % a year.
      {{"terminal 15 % for 11 of 15 years", DeclineModel::Hyperbolic, 30, 1.5, 0.15}, 180, 0.15},
      // A steep well whose terminal decline of 6 % makes 24 of its 35 years.
      {{"terminal 6 % for 24 of 35 years", DeclineModel::Hyperbolic, 60, 1.5}, 420, 0.06},
  };
  for (const auto& c : cases) {
    const Synthetic made = MakeWell(c.truth, c.rows, 0, 4096);
    DeclineOptions options;
    options.model = c.truth.model;
    options.terminalEffective = c.dmin;
    options.limitRate = LimitRate;
    options.range.samples = 0;
    const DeclineAnalysis analysis = AnalyseDecline(made.well.rows, made.well.recordCount, options);
    const std::string label = c.truth.name;
    ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << label << ": " << analysis.reason;
    const DeclineCurve& curve = analysis.fit.curve;
    EXPECT_NEAR(curve.qi() / TrueQi, 1, 0.001) << label;
    EXPECT_NEAR(curve.di() / c.truth.di, 1, 0.001) << label;
    EXPECT_NEAR(curve.b(), c.truth.b, 0.001) << label;
    EXPECT_NEAR(analysis.forecast.eur / made.trueEur, 1, 0.001) << label;
    EXPECT_LT(analysis.rmse, 1e-5) << label;
    EXPECT_NEAR(analysis.rmse, PrintedCurveRmse(analysis), 1e-6) << label;
  }
}

// The stretched exponential q = qi exp(-(t/tau)^n), its terminal decline
// taking over where n/tau (t/tau)^(n-1) falls to it; and Duong's curve
// q = q1 t^-m exp(a (t^(1-m) - 1) / (1 - m)), without one. Written here
// from their definitions, integrated numerically.
struct OtherShape {
  const char* name;
  DeclineModel model;
  double scale, first, second;  // qi, tau, n; q1, a, m
  double terminalEffective;
};

double OtherRate(const OtherShape& shape, double t) {
  if (shape.model == DeclineModel::Duong) {
    const double m = shape.second;
    return shape.scale * std::pow(t, -m) *
           std::exp(shape.first / (1 - m) * (std::pow(t, 1 - m) - 1));
  }
  const double tau = shape.first, n = shape.second;
  auto own = [&](double s) { return shape.scale * std::exp(-std::pow(s / tau, n)); };
  if (shape.terminalEffective == 0) return own(t);
  const double terminal = -std::log(1 - shape.terminalEffective);
  const double switchTime = tau * std::pow(n / (terminal * tau), 1 / (1 - n));
  return t <= switchTime ? own(t) : own(switchTime) * std::exp(-terminal * (t - switchTime));
}

TEST(DeclineAccuracy, RecoversStretchedAndDuongWells) {
  const OtherShape shapes[] = {
      {"stretched", DeclineModel::Stretched, 1000, 0.5, 0.4, 0},
      {"stretched, terminal 30 % from 1.9 years", DeclineModel::Stretched, 1000, 0.5, 0.4, 0.3},
      // m above 1: the rate rises for its first month, then falls.
      {"Duong", DeclineModel::Duong, 300, 0.73, 1.2, 0},
  };
  for (const OtherShape& shape : shapes) {
    WellFileContent well;
    double start = 0;
    for (int row = 1; row <= 120; ++row) {
      const int month = (row - 1) % 12 + 1, year = 2000 + (row - 1) / 12;
      const double end = start + MonthDays(month, year) / 365.25;
      // From a hair after 0, where Duong's rate is 0 / 0.
      const double volume =
          Volume([&](double t) { return OtherRate(shape, t); }, std::max(start, 1e-9), end, 4096);
      well.rows[row].date = std::to_string(month) + "/" + std::to_string(year);
      well.rows[row].gas = static_cast<float>(volume);
      start = end;
    }
    well.recordCount = 120;
    for (const DeclineModel model : {shape.model, DeclineModel::AutoAll, DeclineModel::Auto}) {
      DeclineOptions options;
      options.model = model;
      options.terminalEffective = shape.terminalEffective;
      options.range.samples = 0;
      const DeclineAnalysis analysis = AnalyseDecline(well.rows, well.recordCount, options);
      const std::string label = std::string(shape.name) + ", " + DeclineModelName(model);
      ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << label << ": " << analysis.reason;
      if (model == DeclineModel::Auto) {
        // Only the three Arps models are tried, and none describes the well.
        EXPECT_EQ(analysis.candidates.size(), 3u) << label;
        EXPECT_NE(analysis.flags, std::vector<std::string>{}) << label;
        continue;
      }
      EXPECT_EQ(analysis.fit.model, shape.model) << label;
      const DeclineCurve& curve = analysis.fit.curve;
      EXPECT_NEAR(curve.qi() / shape.scale, 1, 0.001) << label;
      EXPECT_NEAR(curve.first() / shape.first, 1, 0.001) << label;
      EXPECT_NEAR(curve.second(), shape.second, 0.001) << label;
      EXPECT_LT(analysis.rmse, 1e-5) << label;
      EXPECT_EQ(analysis.flags, std::vector<std::string>{}) << label;
    }
  }
}

// Rows the curve cannot describe are named by their dates, and a robust fit
// weighs them down and recovers the curve; a curve that explains little of a
// scattered history, and a b the history does not pin down, are said.
TEST(DeclineAccuracy, NamesOutliersAndPoorFits) {
  const struct {
    const char* name;
    Truth truth;
    int rows;
    double noise;
    int outlierRow;  // 0 for none; its reading cut to 5 %
    bool robust;
    std::vector<std::string> flags;
    bool recovered;  // qi, Di, b and EUR within the noise's bounds
  } cases[] = {
      {"one month at 5 %, least squares",
       {"hyperbolic", DeclineModel::Hyperbolic, 0.8, 0.8},
       60,
       0.05,
       15,
       false,
       {"rows far from the curve (beyond 3.5 robust deviations): 3/2001 at 5.51 % of it; "
        "--robust weighs such rows down",
        "b is not pinned down by the history: any b from 0.5 to 2 fits about as well (95 %)"},
       false},
      {"one month at 5 %, robust",
       {"hyperbolic", DeclineModel::Hyperbolic, 0.8, 0.8},
       60,
       0.05,
       15,
       true,
       {"robust fit (bisquare): weighed down 3/2001 (weight 0.00)"},
       true},
      {"no outlier, robust",
       {"hyperbolic", DeclineModel::Hyperbolic, 0.8, 0.8},
       60,
       0.05,
       0,
       true,
       {"robust fit (bisquare): no row weighed down to less than half"},
       true},
      {"scattered, poor fit",
       {"exponential", DeclineModel::Auto, 0.3, 0},
       48,
       0.5,
       0,
       false,
       {"the curve explains little of the history (R-squared 0.41)",
        "b is not pinned down by the history: any b from 0 to 2 fits about as well (95 %)"},
       false},
  };
  for (const auto& c : cases) {
    Synthetic made = MakeWell(c.truth, c.rows, c.noise);
    if (c.outlierRow > 0) {
      float& gas = made.well.rows[c.outlierRow].gas;
      made.trueEur -= gas * 0.95;
      gas *= 0.05f;
    }
    DeclineOptions options;
    options.model = c.truth.model;
    options.limitRate = LimitRate;
    options.robust = c.robust;
    options.range.samples = 0;
    const DeclineAnalysis analysis = AnalyseDecline(made.well.rows, made.well.recordCount, options);
    ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << c.name << ": " << analysis.reason;
    EXPECT_EQ(analysis.flags, c.flags) << c.name;
    if (!c.recovered) continue;
    const Tolerance tolerance = ToleranceFor(c.noise);
    const DeclineCurve& curve = analysis.fit.curve;
    EXPECT_NEAR(curve.qi() / TrueQi, 1, tolerance.qi) << c.name;
    EXPECT_NEAR(curve.di() / c.truth.di, 1, tolerance.di) << c.name;
    EXPECT_NEAR(curve.b(), c.truth.b, tolerance.b) << c.name;
    EXPECT_NEAR(analysis.forecast.eur / made.trueEur, 1, tolerance.eur) << c.name;
  }
}

// The range's P90 to P10 covers the true EUR of about 80 % of noisy wells,
// as its definition asks: wells of b 0.3, 0.8 and 1.2, Di from 0.5 to 3 a
// year, 36 to 120 months, log-normal scatter of 5 to 30 %, each fitted as
// `wellrun fit` does by default.
TEST(DeclineAccuracy, RangeCoversTheTruthOfFourWellsInFive) {
  Noise pick(12345);
  int covered = 0, below = 0, above = 0;
  const int wells = 150;
  for (int well = 0; well < wells; ++well) {
    const double bs[] = {0.3, 0.8, 1.2};
    const Truth truth{"noisy", DeclineModel::Auto, 0.5 + 2.5 * pick.Uniform(), bs[well % 3]};
    const int rows = 36 + static_cast<int>(pick.Uniform() * 85);
    const double noise = 0.05 + 0.25 * pick.Uniform();
    const Synthetic made = MakeWell(truth, rows, noise, 64, 1000 + well);
    DeclineOptions options;
    options.limitRate = LimitRate;
    options.range.samples = 300;
    const DeclineAnalysis analysis = AnalyseDecline(made.well.rows, made.well.recordCount, options);
    ASSERT_EQ(analysis.verdict, FitVerdict::Fitted) << well << ": " << analysis.reason;
    if (made.trueEur < analysis.range.eur.p90) {
      ++below;
    } else if (made.trueEur > analysis.range.eur.p10) {
      ++above;
    } else {
      ++covered;
    }
  }
  const double coverage = static_cast<double>(covered) / wells;
  EXPECT_NEAR(coverage, 0.8, 0.06) << below << " below P90, " << above << " above P10";
  // The misses fall on both sides about equally.
  EXPECT_NEAR(below, above, 0.06 * wells);
}

}  // namespace
}  // namespace wellrun
