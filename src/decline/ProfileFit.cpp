#include "decline/ProfileFit.h"

#include <algorithm>
#include <cmath>

#include "decline/ScalarSearch.h"

namespace wellrun {

namespace {

// The search range of a, relative to the length of the history T: from a
// curve that is straight in log space over the whole history (a T = 1e-4,
// b close to 0) to one that has lost most of its rate within a day.
constexpr double LeastCurvature = 1e-4;
constexpr double MostCurvature = 1e6;
constexpr int GridPoints = 25;
// The coarse grid looks at about this many points of the history.
constexpr int CoarsePoints = 64;
constexpr double Tolerance = 1e-10;
// The root on the thinned history is found to this, and the whole history's
// is first looked for within this distance of it (in ln a).
constexpr double ThinnedTolerance = 1e-4;
constexpr double NarrowReach = 0.05;

struct Pass {
  double sse;
  double slope;  // d sse / d ln(a), with ln(qi) and c solved at each a
  double intercept;
  double exponent;
  bool atBound;
};

class ProfileProblem {
 public:
  ProfileProblem(const std::vector<double>& t, const std::vector<double>& y, double exponent,
                 bool fixed)
      : t_(t), exponent_(exponent), fixed_(fixed) {
    for (double value : y) mean_ += value;
    mean_ /= static_cast<double>(y.size());
    y_.reserve(y.size());
    for (double value : y) y_.push_back(value - mean_);
  }

  double mean() const { return mean_; }

  Pass Evaluate(double logA, std::size_t stride) const {
    const double a = std::exp(logA);
    double count = 0, sL = 0, sLL = 0, sY = 0, sYY = 0, sYL = 0, sP = 0, sPY = 0, sPL = 0;
    for (std::size_t i = 0; i < t_.size(); i += stride) {
      const double x = a * t_[i];
      // log(1 + x) rather than log1p(x): a third of the time, and its absolute
      // error (what the sums see) is the same.
      const double log = std::log(1 + x);
      const double p = x / (1 + x);
      const double y = y_[i];
      count += 1;
      sL += log, sLL += log * log, sY += y, sYY += y * y, sYL += y * log;
      sP += p, sPY += p * y, sPL += p * log;
    }
    const double meanL = sL / count, meanY = sY / count;
    const double cLL = sLL - count * meanL * meanL;
    const double cYL = sYL - count * meanY * meanL;
    const double cYY = sYY - count * meanY * meanY;
    double exponent = exponent_;
    bool atBound = false;
    if (!fixed_) {
      const double free = cLL > 0 ? -cYL / cLL : exponent_;
      atBound = !(free > exponent_);
      exponent = atBound ? exponent_ : free;
    }
    const double intercept = meanY + exponent * meanL;
    const double sse = cYY + 2 * exponent * cYL + exponent * exponent * cLL;
    const double slope = 2 * exponent * (sPY - intercept * sP + exponent * sPL);
    return {sse, slope, intercept, exponent, atBound};
  }

 private:
  const std::vector<double>& t_;
  std::vector<double> y_;
  double mean_ = 0;
  double exponent_;
  bool fixed_;
};

}  // namespace

ProfileFit FitProfile(const std::vector<double>& t, const std::vector<double>& y, double exponent,
                      bool exponentFixed) {
  const ProfileProblem problem(t, y, exponent, exponentFixed);
  const double span = *std::max_element(t.begin(), t.end());
  const double low = std::log(LeastCurvature / span), high = std::log(MostCurvature / span);
  const double step = (high - low) / (GridPoints - 1);
  auto gridPoint = [&](int k) { return low + step * k; };

  // Coarse: the best grid point on a thinned history.
  const std::size_t stride = std::max<std::size_t>(1, t.size() / CoarsePoints);
  int best = 0;
  double bestSse = 0;
  for (int k = 0; k < GridPoints; ++k) {
    const double sse = problem.Evaluate(gridPoint(k), stride).sse;
    if (k == 0 || sse < bestSse) best = k, bestSse = sse;
  }

  // The passes over the whole history, the last one kept for the result.
  double lastLogA = NAN;
  Pass last{};
  auto slopeAt = [&](double logA) {
    last = problem.Evaluate(logA, 1);
    lastLogA = logA;
    return last.slope;
  };
  ProfileFit fit;
  double logA = NAN;

  // On a thinned history, its own root first: on the whole history the root
  // then lies close by, and a narrow bracket around it takes few passes.
  if (stride > 1 && best > 0 && best < GridPoints - 1) {
    auto thinnedSlope = [&](double x) { return problem.Evaluate(x, stride).slope; };
    const double lowSlope = thinnedSlope(gridPoint(best - 1));
    const double highSlope = thinnedSlope(gridPoint(best + 1));
    if (lowSlope <= 0 && highSlope >= 0) {
      const double guess = FindRoot(thinnedSlope, gridPoint(best - 1), gridPoint(best + 1),
                                    lowSlope, highSlope, ThinnedTolerance)
                               .x;
      const double fromSlope = slopeAt(guess - NarrowReach);
      const double toSlope = slopeAt(guess + NarrowReach);
      if (fromSlope <= 0 && toSlope >= 0) {
        const ScalarRoot root = FindRoot(slopeAt, guess - NarrowReach, guess + NarrowReach,
                                         fromSlope, toSlope, Tolerance);
        logA = root.x, fit.converged = root.converged;
      }
    }
  }

  // Otherwise on the whole history, a bracket across which the slope turns
  // from falling to rising, walked outwards from the coarse minimum as far as
  // needed.
  if (std::isnan(logA)) {
    int lowPoint = std::max(best - 1, 0), highPoint = std::min(best + 1, GridPoints - 1);
    double lowSlope = slopeAt(gridPoint(lowPoint)), highSlope = slopeAt(gridPoint(highPoint));
    while (lowSlope > 0 && lowPoint > 0) {
      highPoint = lowPoint, highSlope = lowSlope;
      lowSlope = slopeAt(gridPoint(--lowPoint));
    }
    while (highSlope < 0 && highPoint < GridPoints - 1 && !(lowSlope > 0)) {
      lowPoint = highPoint, lowSlope = highSlope;
      highSlope = slopeAt(gridPoint(++highPoint));
    }
    if (lowSlope > 0) {
      logA = low, fit.edge = -1;
    } else if (highSlope < 0) {
      logA = high, fit.edge = 1;
    } else {
      const ScalarRoot root = FindRoot(slopeAt, gridPoint(lowPoint), gridPoint(highPoint), lowSlope,
                                       highSlope, Tolerance);
      logA = root.x, fit.converged = root.converged;
    }
  }
  const Pass pass = logA == lastLogA ? last : problem.Evaluate(logA, 1);
  fit.a = std::exp(logA);
  fit.exponent = pass.exponent;
  fit.exponentAtBound = pass.atBound;
  fit.logQi = pass.intercept + problem.mean();
  return fit;
}

}  // namespace wellrun
