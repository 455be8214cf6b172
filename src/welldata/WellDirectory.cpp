/*
 * Throws a Failure with the caller's code unless the configured well directory exists; its message
 * names the directory and points to menu choice 6.
 */
#include "welldata/WellDirectory.h"

#include <string>

#include "base/Failure.h"
#include "files/HostFile.h"

namespace wellrun {

void RequireWellDirectory(const Configuration& configuration, int failureCode) {
  if (DirectoryExists(configuration.WellPath)) return;
  throw Failure{failureCode, configuration.WellPath +
                                 ": no such directory; create it, or configure another with "
                                 "menu choice 6"};
}

}  // namespace wellrun
