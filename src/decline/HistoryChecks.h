// Whether a history can be fitted at all, and why not in words: too few good
// rows, rows that all fall on one date, rates no well gives, a trend that
// cannot be told from the rows, or no significant decline (said with the
// trend and its 95 % interval).
#pragma once

#include <string>

#include "decline/DeclineHistory.h"

namespace wellrun {

enum class FitVerdict { Fitted, TooFewRows, NotDeclining, NoConvergence, Implausible };

struct HistoryVerdict {
  FitVerdict verdict = FitVerdict::Fitted;
  std::string reason;  // empty when the history can be fitted
};

// "gas", "oil", "water".
const char* StreamName(Stream stream);

HistoryVerdict CheckHistory(const DeclineHistory& history, Stream stream);

}  // namespace wellrun
