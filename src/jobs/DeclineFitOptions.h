// The options of a decline fit that every job fitting one takes alike (fit,
// plot, report): what a reading holds, the model and its bounds, the
// terminal decline, the economic limit, the horizon and the range's samples
// and seed. Their defaults are the values the options start from.
#pragma once

#include <vector>

#include "decline/DeclineAnalysis.h"
#include "jobs/JobOptions.h"

namespace wellrun {

std::vector<JobOption> DeclineFitOptions(DeclineOptions& decline);

}  // namespace wellrun
