// Text from outside (a name, a cell of an export, an argument) as a job's
// message shows it, so that no byte of it acts on the terminal.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// Control bytes (C0, DEL, C1) as \xNN, and a text longer than 40 bytes cut
// with "...".
std::string ShownOutsideText(std::string_view text);

}  // namespace wellrun
