/*
 * Appends the base64 form of bytes to a string. Each three bytes become four alphabet characters,
 * and a short tail is padded with '='.
 */
#include "terminal/pictures/Base64.h"

namespace wellrun {

void AppendBase64(std::string& out, std::span<const std::uint8_t> bytes) {
  static constexpr char Alphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // This reserves the exact output size: 4 input bytes need (6 / 3) * 4 = 8 characters.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t group =
        (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += Alphabet[(group >> 18) & 63];
    out += Alphabet[(group >> 12) & 63];
    out += Alphabet[(group >> 6) & 63];
    out += Alphabet[group & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left == 0) return;
  std::uint32_t group = std::uint32_t{bytes[i]} << 16;
  if (left == 2) group |= std::uint32_t{bytes[i + 1]} << 8;
  out += Alphabet[(group >> 18) & 63];
  out += Alphabet[(group >> 12) & 63];
  // One byte left gives two characters and "=="; two bytes give three characters and one '='.
  out += left == 2 ? Alphabet[(group >> 6) & 63] : '=';
  out += '=';
}

}  // namespace wellrun
