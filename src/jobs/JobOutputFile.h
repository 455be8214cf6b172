// The file a job writes its results to instead of standard output (-o FILE):
// a plain file (or a missing one) is replaced whole, so that it is never
// left half written; a named pipe or a terminal is written into as standard
// output would be, never renamed over or cut short; anything else is refused.
#pragma once

#include <string>
#include <string_view>

#include "base/Failure.h"

namespace wellrun {

// Writes the content to the file at `path` as the host names it; the
// failure (code 0 when it was written).
Failure WriteJobOutput(const std::string& path, std::string_view content);

}  // namespace wellrun
