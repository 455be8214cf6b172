// Turns the host's error numbers (errno values) into the program's failure
// numbers, so that a host error ends in the recovery like any other failure.
#pragma once

#include <string>

namespace wellrun {

// The failure number for a host error. A missing entry is "file not found"
// (53) when the directory exists and "path not found" (76) when the
// directory itself is missing, which only the caller can know.
int FailureForHostError(int hostError, bool directoryMissing);

// Throws the failure for a host error met on a file in hostDirectory (host
// form, empty for the current directory); looks at the directory to tell a
// missing file from a missing directory.
[[noreturn]] void ThrowHostError(int hostError, const std::string& hostDirectory);

}  // namespace wellrun
