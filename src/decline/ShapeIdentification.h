// How well a history pins down a model's second shape parameter (b, n or
// m): the values whose best fit is not significantly worse than the best of
// all (a likelihood-ratio test at 95 %), from a profile of the error over the
// parameter's whole range. A flat profile means the history cannot tell them
// apart, and neither can the forecast's reader.
#pragma once

#include <optional>

#include "decline/DeclineFit.h"
#include "decline/DeclineHistory.h"

namespace wellrun {

struct ShapeInterval {
  double low = 0, high = 0;            // the values that fit about as well, at grid resolution
  double rangeLow = 0, rangeHigh = 0;  // the parameter's whole range
};

// The interval of the fit's second shape parameter; nothing for a model
// with one shape parameter.
std::optional<ShapeInterval> SecondShapeInterval(const DeclineHistory& history, const ModelFit& fit,
                                                 const FitSettings& settings);

}  // namespace wellrun
