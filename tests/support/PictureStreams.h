// Reads back what the frontend sends a terminal as a picture, as the
// terminal would: the chunks of a kitty graphics stream with their base64
// payloads decoded, and a sixel image decoded by libsixel into RGB pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/Graphics.h"

namespace wellrun {

struct KittyChunk {
  std::string keys;                   // the key=value list before ';'
  std::vector<std::uint8_t> payload;  // base64-decoded
  std::size_t base64Length = 0;
};

// Every ESC _ G ... ESC \ sequence in the bytes, in order.
std::vector<KittyChunk> KittyChunks(std::string_view bytes);

// The bytes of a base64 text; throws on a character outside the alphabet.
std::vector<std::uint8_t> DecodeBase64(std::string_view text);

struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row
  const Rgb& At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The first sixel image (ESC P ... q ... ESC \) in the bytes; width 0 when
// there is none or it does not decode.
RgbPicture DecodeSixel(std::string_view bytes);

// A palette PNG file's pixels as colours; width 0 when it does not decode.
RgbPicture PngPicture(std::string_view bytes);

// Sixel colours are sent in whole percent: a colour read back is within
// 2 of each channel of the colour sent.
bool SameColour(Rgb a, Rgb b);

}  // namespace wellrun
