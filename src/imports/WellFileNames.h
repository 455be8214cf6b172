// The 8.3 file names of the wells an export names: the letters and digits of
// each well's name (upper case) when they are one to eight and no other well
// has the same; otherwise their first five and three letters or digits of a
// hash of the whole name. The same names give the same files from run to
// run, and no two wells of one import share a file.
#pragma once

#include <string>
#include <vector>

namespace wellrun {

// "NAME.TXT" for each well, in the order given.
std::vector<std::string> WellFileNames(const std::vector<std::string>& wells);

}  // namespace wellrun
