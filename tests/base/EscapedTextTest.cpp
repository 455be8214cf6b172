#include <gtest/gtest.h>

#include "base/EscapedText.h"

namespace wellrun {
namespace {

// Text from outside shown in a message: no byte of it reaches the terminal
// as a control; names in other scripts read as they were written.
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
      {"\xC2\x9B"
       "31m",
       "\\xc2\\x9b31m"},  // the same as a UTF-8 character
      {"caf\xC3\xA9", "caf\xC3\xA9"},
      {"\xE6\xB2\xB9\xE4\xBA\x95", "\xE6\xB2\xB9\xE4\xBA\x95"},  // three-byte characters
      {"\xF0\x9F\x9B\xA2", "\xF0\x9F\x9B\xA2"},                  // a four-byte one
      {"caf\xC3", "caf\\xc3"},                                   // cut short
      {"\xC0\xAF", "\\xc0\\xaf"},                                // overlong
      {"\xED\xA0\x80", "\\xed\\xa0\\x80"},                       // a surrogate
      {"\xE9t\xE9", "\\xe9t\\xe9"},                              // Latin-1
      {"WELLS\\WELL1.TXT", "WELLS\\WELL1.TXT"},
      {std::string("nul\0x", 5), "nul\\x00x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EscapedText(c.text), c.shown) << c.shown;
    EXPECT_EQ(IsShowableText(c.text), c.text == c.shown) << c.shown;
  }
}

}  // namespace
}  // namespace wellrun
