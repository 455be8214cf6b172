/*
 * Maps the sixteen PC screen colours to terminal colours, and RGB values back to PC colours. Both
 * directions pick by squared RGB distance against PcPalette; Closest256 finds each PC colour's
 * nearest cube or grey entry once, at compile time, and TerminalColourFor picks the form by the
 * ColourDepth that ColourDepthFor derives.
 */
#include "terminal/pictures/PcColours.h"

#include <array>
#include <limits>

namespace wellrun {
namespace {

// The PC numbers colours blue-green-red, the terminal red-green-blue.
constexpr std::array<int, 8> AnsiOfPcBase = {0, 4, 2, 6, 1, 5, 3, 7};

constexpr std::array<Rgb, 16> XtermFirst16 = {{{0, 0, 0},
                                               {205, 0, 0},
                                               {0, 205, 0},
                                               {205, 205, 0},
                                               {0, 0, 238},
                                               {205, 0, 205},
                                               {0, 205, 205},
                                               {229, 229, 229},
                                               {127, 127, 127},
                                               {255, 0, 0},
                                               {0, 255, 0},
                                               {255, 255, 0},
                                               {92, 92, 255},
                                               {255, 0, 255},
                                               {0, 255, 255},
                                               {255, 255, 255}}};

// Squared distance orders colours as the true distance would, and its largest value, 3 × 255² =
// 195075, fits an int.
constexpr int Distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r;
  const int dg = a.g - b.g;
  const int db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// Entries 16-255 of the 256-colour palette: a 6 x 6 x 6 colour cube, then
// 24 greys.
constexpr Rgb CubeOrGreyRgb(int index) {
  // Example: index 196 gives cube 180 and steps 5, 0, 0, so RGB 255, 0, 0; step 1 is 95 and step 0
  // stays 0.
  if (index < 232) {
    const int cube = index - 16;
    auto level = [](int step) { return static_cast<std::uint8_t>(step == 0 ? 0 : 55 + 40 * step); };
    return {level(cube / 36), level((cube / 6) % 6), level(cube % 6)};
  }
  // The greys run from 8 at index 232 to 238 at index 255, ten apart.
  const auto grey = static_cast<std::uint8_t>(8 + 10 * (index - 232));
  return {grey, grey, grey};
}

// The entry of 16-255 closest to each PC colour, worked out when compiling.
constexpr std::array<int, 16> Closest256 = [] {
  std::array<int, 16> table{};
  for (int pc = 0; pc < 16; ++pc) {
    int best = 16;
    int bestDistance = std::numeric_limits<int>::max();
    for (int index = 16; index < 256; ++index) {
      const int d = Distance(PcPalette[static_cast<std::size_t>(pc)], CubeOrGreyRgb(index));
      // Strict less-than keeps the lowest index among equally near entries.
      if (d < bestDistance) {
        bestDistance = d;
        best = index;
      }
    }
    table[static_cast<std::size_t>(pc)] = best;
  }
  return table;
}();

}  // namespace

ColourDepth ColourDepthFor(bool hasColours, int colours, bool directRgb) {
  // The checks run in this order, so fewer than eight colours means Mono even when directRgb is
  // set; 88 colours give Sixteen and 2^24 give Direct.
  if (!hasColours || colours < 8) return ColourDepth::Mono;
  if (directRgb || colours >= (1 << 24)) return ColourDepth::Direct;
  if (colours >= 256) return ColourDepth::Palette256;
  if (colours >= 16) return ColourDepth::Sixteen;
  return ColourDepth::Eight;
}

// The mask makes 17 give colour 1 and -1 give colour 15.
Rgb PcColourRgb(int pc) { return PcPalette[static_cast<std::size_t>(pc & 15)]; }

int NearestPcColour(Rgb rgb) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int pc = 0; pc < 16; ++pc) {
    const int d = Distance(rgb, PcPalette[static_cast<std::size_t>(pc)]);
    // Ties go to the lower PC number.
    if (d < bestDistance) {
      bestDistance = d;
      best = pc;
    }
  }
  return best;
}

Rgb Xterm256Rgb(int index) {
  // Below 16 the fixed table is used, with the index masked into range; from 16 on the entry is
  // computed as cube or grey.
  if (index < 16) return XtermFirst16[static_cast<std::size_t>(index & 15)];
  return CubeOrGreyRgb(index);
}

TerminalColour TerminalColourFor(int pc, ColourDepth depth, bool foreground) {
  pc &= 15;
  // Example: PC 12 has base 4, which is ANSI 1, and is bright, so 8 colours give 1 (bold only as a
  // foreground) and 16 colours give 9.
  const int ansi = AnsiOfPcBase[static_cast<std::size_t>(pc & 7)];
  const bool bright = pc >= 8;
  switch (depth) {
    case ColourDepth::Mono: return {-1, foreground && bright};
    case ColourDepth::Eight: return {ansi, foreground && bright};
    case ColourDepth::Sixteen: return {ansi + (bright ? 8 : 0), false};
    case ColourDepth::Palette256: {
      return {Closest256[static_cast<std::size_t>(pc)], false};
    }
    case ColourDepth::Direct: {
      const Rgb rgb = PcPalette[static_cast<std::size_t>(pc)];
      // Packs the colour as 0xRRGGBB; for example 255, 0, 0 becomes 16711680.
      return {(rgb.r << 16) | (rgb.g << 8) | rgb.b, false};
    }
  }
  // Reached only for a depth outside the named ones; the default result has index -1.
  return {};
}

}  // namespace wellrun
