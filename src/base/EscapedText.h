// Bytes from outside (file contents, file names, arguments, a terminal's
// answers) made safe to show in a message on a terminal: no byte of them can
// drive the terminal, whatever it holds.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// The text with every control byte written as \xHH (ESC as \x1b): the C0
// controls, DEL, the C1 controls (as single bytes and as the UTF-8 form of
// U+0080 to U+009F) and every byte that is not part of well-formed UTF-8.
// Printable ASCII and well-formed UTF-8 characters are kept as they are, so a
// name in any language reads as it was written.
std::string EscapedText(std::string_view text);

// Whether the text holds nothing that EscapedText would change.
bool IsShowableText(std::string_view text);

}  // namespace wellrun
