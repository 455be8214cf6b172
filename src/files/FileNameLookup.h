// Finds which entry of a host directory a file name names, letters compared
// without regard to case, so DATA1.TXT opens a file the host calls data1.txt.
#pragma once

#include <string>

namespace wellrun {

// The host name of the entry that fileName (a checked 8.3 name, see
// ShortFileName) names in hostDirectory (host form, empty for the current
// directory): the entry spelt exactly so when there is one; otherwise an
// entry that differs only in case (the first in byte order when there are
// several, so the same name always reaches the same file); otherwise
// fileName itself, as the name under which a new file is created.
std::string FindFileName(const std::string& hostDirectory, const std::string& fileName);

}  // namespace wellrun
