#include <gtest/gtest.h>

#include "terminal/EscapedText.h"

namespace wellrun {
namespace {

// Text from outside shown in a message: no byte of it reaches the terminal
// as a control, and the escaped form reads back unambiguously.
TEST(EscapedText, ControlBytesAreShownEscaped) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"xterm-256color", "xterm-256color"},
      {"", ""},
      {"xterm\x1b]0;pwned\x07", "xterm\\x1b]0;pwned\\x07"},
      {"a\tb\nc\r", "a\\x09b\\x0ac\\x0d"},
      {"del\x7f", "del\\x7f"},
      {"\x9b"
       "31m",
       "\\x9b31m"},  // a one-byte control sequence introducer
      {"caf\xC3\xA9", "caf\\xc3\\xa9"},
      {"back\\slash", "back\\\\slash"},
      {std::string("nul\0x", 5), "nul\\x00x"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapedText(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace wellrun
