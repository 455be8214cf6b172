// The configured directory of the well files, checked before the picker
// lists it or a new well is named, with a way out for the user.
#pragma once

#include "model/ProgramState.h"

namespace wellrun {

// Unless the configured well directory exists: the failure with that number
// and a detail that names the directory and says how to fix it ("WELLS\: no
// such directory; create it, or configure another with menu choice 6").
void RequireWellDirectory(const Configuration& configuration, int failureCode);

}  // namespace wellrun
