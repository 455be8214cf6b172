// Choosing among fitted models by Akaike's information criterion with the
// small-sample correction (AICc), which weighs a model's error against the
// parameters it spends, rather than by raw error.
#pragma once

#include <optional>
#include <vector>

#include "decline/DeclineFit.h"

namespace wellrun {

// AICc of a least-squares fit of `parameters` curve parameters to `points`
// points (the error's variance counted as one more parameter); nothing when
// there are too few points for it.
std::optional<double> CorrectedAic(double sse, int points, int parameters);

// The index of the fit with the least AICc (the earlier one on a tie); nothing
// when no fit has one.
std::optional<std::size_t> ChooseModel(const std::vector<ModelFit>& fits, int points);

}  // namespace wellrun
