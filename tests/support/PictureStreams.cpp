/*
 * Parses terminal picture output back into data. Kitty chunks are split into their keys and
 * base64-decoded payloads. A sixel image is decoded by libsixel and a PNG by the tests' PNG
 * reader, and both are expanded from palette indices into an RgbPicture.
 */
#include "support/PictureStreams.h"

#include <sixel.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "support/PngDecoder.h"

namespace wellrun {

std::vector<KittyChunk> KittyChunks(std::string_view bytes) {
  std::vector<KittyChunk> chunks;
  std::size_t at = 0;
  // Each chunk runs from "ESC _ G" to the next "ESC \"; an unterminated last chunk ends the scan.
  while ((at = bytes.find("\x1b_G", at)) != std::string_view::npos) {
    const std::size_t end = bytes.find("\x1b\\", at);
    if (end == std::string_view::npos) break;
    const std::string_view body = bytes.substr(at + 3, end - at - 3);
    // Without a ';' the whole body is the keys, and the payload stays empty with base64Length 0.
    const std::size_t semicolon = body.find(';');
    KittyChunk chunk;
    chunk.keys = std::string(body.substr(0, semicolon));
    if (semicolon != std::string_view::npos) {
      const std::string_view base64 = body.substr(semicolon + 1);
      chunk.base64Length = base64.size();
      chunk.payload = DecodeBase64(base64);
    }
    chunks.push_back(std::move(chunk));
    // The next search resumes after the two-byte terminator.
    at = end + 2;
  }
  return chunks;
}

// Gathers 6 bits per character and emits a byte each time 8 or more are held, so four characters
// give 24 bits and three bytes, and leftover bits below 8 are dropped.
std::vector<std::uint8_t> DecodeBase64(std::string_view text) {
  static const std::string_view Base64Alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::vector<std::uint8_t> bytes;
  std::uint32_t group = 0;
  int bits = 0;
  for (char c : text) {
    // The first '=' ends decoding, and anything after it is ignored.
    if (c == '=') break;
    const std::size_t value = Base64Alphabet.find(c);
    // Whitespace and line breaks also throw.
    if (value == std::string_view::npos) throw std::runtime_error("not base64");
    group = (group << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
    }
  }
  return bytes;
}

RgbPicture DecodeSixel(std::string_view bytes) {
  RgbPicture picture;
  const std::size_t start = bytes.find("\x1bP");
  if (start == std::string_view::npos) return picture;
  const std::size_t end = bytes.find("\x1b\\", start);
  if (end == std::string_view::npos) return picture;
  // Copies the sequence through its terminator, because the decoder takes a mutable buffer.
  std::string sixel(bytes.substr(start, end + 2 - start));
  unsigned char* pixels = nullptr;
  unsigned char* palette = nullptr;
  int width = 0;
  int height = 0;
  int colours = 0;
  const SIXELSTATUS status = sixel_decode_raw(reinterpret_cast<unsigned char*>(sixel.data()),
                                              static_cast<int>(sixel.size()), &pixels, &width,
                                              &height, &palette, &colours, nullptr);
  if (SIXEL_SUCCEEDED(status) && pixels != nullptr && palette != nullptr) {
    picture.width = width;
    picture.height = height;
    picture.pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int i = 0; i < width * height; ++i) {
      // Each pixel is a palette index into 3-byte RGB entries.
      const unsigned char* rgb = palette + 3 * pixels[i];
      picture.pixels.push_back({rgb[0], rgb[1], rgb[2]});
    }
  }
  // Frees both buffers on failure as well; free of a null pointer does nothing.
  std::free(pixels);
  std::free(palette);
  return picture;
}

RgbPicture PngPicture(std::string_view bytes) {
  RgbPicture picture;
  const testing::DecodedPng image = testing::DecodePng(bytes);
  if (!image.ok) return picture;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.reserve(image.indices.size());
  // at() throws on an index past the palette.
  for (const std::uint8_t index : image.indices) picture.pixels.push_back(image.palette.at(index));
  return picture;
}

// With a tolerance of 2 per channel, 255 matches 253 but not 252.
bool SameColour(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
}

}  // namespace wellrun
