// Text from outside (well and file names, a company name, units) made safe
// to draw and to write into a page: valid UTF-8 kept, every other byte and
// every control character shown as "?".
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

std::string ShownText(std::string_view text);

}  // namespace wellrun
