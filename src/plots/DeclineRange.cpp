#include "plots/DeclineRange.h"

namespace wellrun {

// The decline analysis gives one fitted curve and no range yet: until it
// does, nothing is drawn or printed for the range.
std::optional<RateRange> DeclineRateRange(const DeclineAnalysis&, const std::vector<double>&) {
  return std::nullopt;
}

std::optional<RecoveryRange> DeclineRecoveryRange(const DeclineAnalysis&) { return std::nullopt; }

}  // namespace wellrun
