// Text from outside (an environment variable, a terminal's answer) made
// safe to print in a message: no byte of it can drive the terminal.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// The text with every byte outside printable ASCII written as \xHH (ESC as
// \x1b) and the backslash itself as \\, so the escaped form reads back
// unambiguously.
std::string EscapedText(std::string_view text);

}  // namespace wellrun
