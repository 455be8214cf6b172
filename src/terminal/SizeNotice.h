// The notice shown instead of the screen while the terminal is smaller than
// the screen needs: what size it must have, and that keys wait till then.
#pragma once

#include <string>
#include <vector>

namespace wellrun {

// The notice for a screen of needCols x needRows, broken at blanks into
// lines of at most width characters (a longer word stands alone).
std::vector<std::string> SizeNoticeLines(int needCols, int needRows, int width);

}  // namespace wellrun
