/*
 * Copies the text byte by byte: a backslash is doubled, a byte below 0x20 or from 0x7F up becomes
 * \x and two lowercase hex digits (0x1b gives \x1b, 0xe9 gives \xe9), and anything else stays.
 */
#include "terminal/EscapedText.h"

namespace wellrun {

std::string EscapedText(std::string_view text) {
  static constexpr char Hex[] = "0123456789abcdef";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      escaped += "\\\\";
    } else if (byte < 0x20 || byte >= 0x7F) {
      escaped += "\\x";
      escaped += Hex[byte >> 4];
      escaped += Hex[byte & 15];
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace wellrun
