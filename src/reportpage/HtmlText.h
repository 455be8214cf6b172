// Text from outside written into a page: valid UTF-8 and line ends kept
// (any other byte or control character shown as "?") and the characters
// that mean something in HTML written as references, so that no name or
// date can add markup or script to a page.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

std::string HtmlText(std::string_view text);

}  // namespace wellrun
