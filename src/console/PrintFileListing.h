// The console's file-name listing: the current directory, the matching
// entries four to a line, and the free space.
#pragma once

#include <string_view>

#include "console/Console.h"

namespace wellrun {

// Prints the listing of directory + pattern from the cursor on, in the
// current colour. Nothing matching prints only the header and is failure 53.
void PrintFileListing(Console& console, std::string_view directory, std::string_view pattern);

}  // namespace wellrun
