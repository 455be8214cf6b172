/*
 * Copies at most the first 40 bytes of the input and writes each C0, DEL or C1 control byte as an
 * escape such as \x1B. Escapes can make the result longer than 40 characters, and a longer input
 * ends with "...".
 */
#include "jobs/OutsideText.h"

namespace wellrun {

std::string ShownOutsideText(std::string_view text) {
  constexpr std::size_t Longest = 40;
  constexpr char Hex[] = "0123456789ABCDEF";
  std::string shown;
  for (std::size_t i = 0; i < text.size() && i < Longest; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte < 0xA0)) {
      shown += "\\x";
      shown.push_back(Hex[byte >> 4]);
      shown.push_back(Hex[byte & 15]);
    } else {
      shown.push_back(text[i]);
    }
  }
  if (text.size() > Longest) shown += "...";
  return shown;
}

}  // namespace wellrun
