// The options of a decline fit that the jobs fitting one take alike: the
// curve's (what a reading holds, the model and its bounds, a robust fit, the
// terminal decline, the economic limit), which chart --fit takes too, and
// with them the forecast's horizon and the range's samples and seed (fit,
// plot, report). Their defaults are the values the options start from.
#pragma once

#include <vector>

#include "decline/DeclineAnalysis.h"
#include "jobs/JobOptions.h"

namespace wellrun {

std::vector<JobOption> CurveFitOptions(DeclineOptions& decline);
std::vector<JobOption> DeclineFitOptions(DeclineOptions& decline);

}  // namespace wellrun
