// One Arps model fitted to a history by least squares on ln(rate), each
// reading compared with the curve's average over its period, with the bounds
// it hit and any failure to converge said plainly.
#pragma once

#include <string>
#include <vector>

#include "decline/ArpsCurve.h"
#include "decline/DeclineHistory.h"

namespace wellrun {

enum class DeclineModel { Exponential, Hyperbolic, Harmonic, Auto };

// "exponential", "hyperbolic", "harmonic", "auto".
const char* DeclineModelName(DeclineModel model);

struct FitSettings {
  double bMax = 2;
  double terminal = 0;  // nominal decline per year of the terminal decline, 0 for none
};

struct ModelFit {
  DeclineModel model = DeclineModel::Exponential;
  ArpsCurve curve{1, 1, 0};
  double sse = 0;      // sum of squared ln(rate) residuals
  int parameters = 0;  // the curve's free parameters
  bool converged = true;
  std::vector<std::string> flags;  // bounds hit, in words: "at bound b = 2"
  std::vector<double> residuals;   // ln(reading) - ln(fitted reading), point by point
};

// Fits `model` (not Auto) to the history's points (at least one).
ModelFit FitModel(const DeclineHistory& history, DeclineModel model, const FitSettings& settings);

}  // namespace wellrun
