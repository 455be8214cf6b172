// The options of a decline fit that `wellrun fit` and `chart --fit` share:
// what a reading holds, the model, b's bound, a robust fit, the terminal
// decline and the economic limit.
#pragma once

#include <vector>

#include "decline/DeclineAnalysis.h"
#include "jobs/JobOptions.h"

namespace wellrun {

std::vector<JobOption> CurveFitOptions(DeclineOptions& decline);

}  // namespace wellrun
