// Turns the host's error numbers (errno values) into the program's failure
// numbers and into words, so that a host error ends in the recovery like any
// other failure and says what went wrong with which file.
#pragma once

#include <string>

#include "base/Failure.h"
#include "files/HostFile.h"

namespace wellrun {

// The failure number for a host error. A missing entry is "file not found"
// (53) when the directory exists and "path not found" (76) when the
// directory itself is missing, which only the caller can know.
int FailureForHostError(int hostError, bool directoryMissing);

// What a host error means, in a few plain words ("no such file",
// "permission denied", "the disk is full").
std::string HostErrorWords(int hostError);

// A directory as a message names it (as the program shows it): the current
// one, which has no name of its own, is "the current directory".
std::string ShownDirectory(const std::string& shown);

// The failure for a host error met on the file, with a detail that names it
// ("WELL7.TXT: permission denied"), or its directory when that is what is
// missing ("WELLS\: no such directory").
Failure HostFailure(int hostError, const HostFile& file);
// The same, thrown.
[[noreturn]] void ThrowHostError(int hostError, const HostFile& file);

// The same for an error met on a directory itself (shown as the program
// shows it).
[[noreturn]] void ThrowDirectoryError(int hostError, const std::string& hostDirectory,
                                      const std::string& shownDirectory);

}  // namespace wellrun
