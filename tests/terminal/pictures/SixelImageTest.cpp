// Sixel pictures decode back to the frame's own pixels: at its own size
// exactly, enlarged pixel for pixel, and shrunk without losing lines.
#include <gtest/gtest.h>

#include "support/PictureStreams.h"
#include "support/ScreenFixtures.h"
#include "terminal/pictures/FrameScaling.h"
#include "terminal/pictures/PcColours.h"
#include "terminal/pictures/SixelImage.h"

namespace wellrun {
namespace {

// Every colour of the palette in stripes and a diagonal, on a small frame.
PaletteImage TestFrame(int width, int height, std::vector<Rgb> palette) {
  PaletteImage frame{width, height, std::move(palette), {}, {}, 0};
  const auto colours = static_cast<int>(frame.palette.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int colour = x == y ? colours - 1 : (x / 3 + y / 2) % colours;
      frame.pixels.push_back(static_cast<std::uint8_t>(colour));
    }
  }
  return frame;
}

// Only the DCS envelope and printable ASCII: no byte of the picture can act
// on the terminal as anything but sixel data.
bool OnlyEnvelopedAscii(std::string_view stream) {
  if (!stream.starts_with("\x1bP") || !stream.ends_with("\x1b\\")) return false;
  const std::string_view inside = stream.substr(2, stream.size() - 4);
  for (char ch : inside) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c > 0x7E) return false;
  }
  return true;
}

TEST(SixelImage, DecodesToTheSamePixels) {
  const struct {
    const char* name;
    PaletteImage frame;
    PixelSize size;
  } cases[] = {
      {"16 colours, own size", TestFrame(24, 18, SixteenColours()), {24, 18}},
      {"16 colours, enlarged 2.5 times", TestFrame(24, 18, SixteenColours()), {60, 45}},
      {"16 colours, height not a multiple of 6", TestFrame(20, 13, SixteenColours()), {31, 17}},
      {"4 colours",
       TestFrame(16, 10, {{0, 0, 0}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}}),
       {16, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string stream = SixelShowImage(c.frame, c.size);
    EXPECT_TRUE(OnlyEnvelopedAscii(stream));
    const RgbPicture picture = DecodeSixel(stream);
    ASSERT_EQ(picture.width, c.size.width);
    ASSERT_EQ(picture.height, c.size.height);
    for (int y = 0; y < c.size.height; ++y) {
      for (int x = 0; x < c.size.width; ++x) {
        const int fx = x * c.frame.width / c.size.width;
        const int fy = y * c.frame.height / c.size.height;
        const Rgb want = c.frame.palette[c.frame.At(fx, fy)];
        ASSERT_TRUE(SameColour(picture.At(x, y), want)) << x << "," << y;
      }
    }
  }
}

// Enlarging copies pixels; shrinking lets a drawn pixel win over the paper
// under it, so a one-pixel line is still there at half size.
TEST(SixelImage, ShrinkingKeepsOnePixelLines) {
  PaletteImage frame{640, 480, SixteenColours(), {}, PixelRect{10, 10, 629, 469}, 1};
  frame.pixels.assign(640u * 480u, 0);
  for (int y = 10; y <= 469; ++y) {
    for (int x = 10; x <= 629; ++x) frame.pixels[static_cast<std::size_t>(y * 640 + x)] = 1;
  }
  for (int x = 10; x <= 629; ++x) frame.pixels[static_cast<std::size_t>(101 * 640 + x)] = 14;
  for (int y = 10; y <= 469; ++y) frame.pixels[static_cast<std::size_t>(y * 640 + 333)] = 12;
  std::vector<std::uint8_t> half;
  ScaleFrame(frame, {320, 240}, half);
  for (int x = 6; x < 314; ++x) {
    if (x != 166) {
      EXPECT_EQ(half[static_cast<std::size_t>(50 * 320 + x)], 14) << x;
    }
  }
  for (int y = 6; y < 234; ++y) {
    if (y != 50) {
      EXPECT_EQ(half[static_cast<std::size_t>(y * 320 + 166)], 12) << y;
    }
  }
  EXPECT_EQ(half[static_cast<std::size_t>(100 * 320 + 100)], 1);  // paper stays paper
  EXPECT_EQ(half[0], 0);
}

}  // namespace
}  // namespace wellrun
