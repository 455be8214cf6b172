#include "decline/RobustWeights.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

namespace {

constexpr double NormalMad = 1.4826;  // the MAD of a standard normal is 1 / 1.4826
constexpr double LeastScale = 0.01;
constexpr double HuberK = 1.345;
constexpr double BisquareC = 4.685;
constexpr int MostRounds = 30;
constexpr double WeightsSettled = 1e-6;

enum class Loss { Huber, Bisquare };

double Weight(Loss loss, double u) {
  const double a = std::abs(u);
  if (loss == Loss::Huber) return a <= HuberK ? 1 : HuberK / a;
  if (a >= BisquareC) return 0;
  const double v = u / BisquareC;
  return (1 - v * v) * (1 - v * v);
}

std::vector<double> ResidualsOf(const FitPoints& points, const ShapeFamily& family, double terminal,
                                const ShapeFit& fit) {
  std::vector<double> fitted;
  double logQi = 0;
  ShapeError(points, family, terminal, fit.x, fitted, logQi);
  for (std::size_t i = 0; i < fitted.size(); ++i) fitted[i] = points.y[i] - fitted[i] - fit.logQi;
  return fitted;
}

}  // namespace

double MedianOf(std::vector<double>& values) {
  if (values.empty()) return 0;
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                   values.end());
  const double upper = values[middle];
  if (values.size() % 2 == 1) return upper;
  const double lower =
      *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
  return (lower + upper) / 2;
}

double RobustScale(const std::vector<double>& residuals) {
  std::vector<double> values(residuals);
  const double median = MedianOf(values);
  for (double& value : values) value = std::abs(value - median);
  return std::max(NormalMad * MedianOf(values), LeastScale);
}

ShapeFit FitRobustly(FitPoints& points, const ShapeFamily& family, double terminal,
                     const ShapeFit& leastSquares) {
  const double scale = RobustScale(ResidualsOf(points, family, terminal, leastSquares));
  ShapeFit fit = leastSquares;
  for (const Loss loss : {Loss::Huber, Loss::Bisquare}) {
    for (int round = 0; round < MostRounds; ++round) {
      const std::vector<double> residuals = ResidualsOf(points, family, terminal, fit);
      double change = 0;
      for (std::size_t i = 0; i < residuals.size(); ++i) {
        const double weight = Weight(loss, residuals[i] / scale);
        change = std::max(change, std::abs(weight - points.weight[i]));
        points.weight[i] = weight;
      }
      if (round > 0 && change < WeightsSettled) break;
      fit = FitShape(points, family, terminal, fit.x);
    }
  }
  return fit;
}

}  // namespace wellrun
