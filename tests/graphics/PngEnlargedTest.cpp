// PNG encoding of enlarged pictures and of pictures that do not compress:
// libpng reads every one back with the right size and every pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "graphics/PngEncoder.h"
#include "support/GraphicsFixtures.h"
#include "support/PngDecoder.h"

namespace wellrun {
namespace {

using testing::DecodedPng;
using testing::DecodePng;
using testing::DrawnSurface;

// How many pixels of the decoded picture differ from the surface each
// `scale` by `scale` square of it enlarges.
int PixelsUnlike(const DecodedPng& d, const Graphics& g, int scale) {
  int different = 0;
  for (unsigned y = 0; y < d.height; ++y) {
    for (unsigned x = 0; x < d.width; ++x) {
      different +=
          d.Index(x, y) != g.Pixel(static_cast<int>(x) / scale, static_cast<int>(y) / scale);
    }
  }
  return different;
}

TEST(PngEnlarged, EachPixelBecomesASquare) {
  for (const ScreenMode mode : {ScreenMode::Cga, ScreenMode::Ega, ScreenMode::Vga}) {
    for (const int scale : {2, 3}) {
      const Graphics g = DrawnSurface(mode);
      SCOPED_TRACE(g.Width() * 10 + scale);
      const DecodedPng d = DecodePng(EncodePng(g, scale));
      ASSERT_TRUE(d.ok);
      ASSERT_EQ(d.width, static_cast<unsigned>(g.Width() * scale));
      ASSERT_EQ(d.height, static_cast<unsigned>(g.Height() * scale));
      EXPECT_EQ(PixelsUnlike(d, g, scale), 0);
    }
  }
}

// Noise in every colour: the compressed data outgrows every first guess of
// its size, and still reads back whole.
TEST(PngEnlarged, PicturesThatDoNotCompressReadBackWhole) {
  std::mt19937 random(7);
  for (const ScreenMode mode : {ScreenMode::Cga, ScreenMode::Vga}) {
    Graphics g;
    g.SetMode(mode);
    for (int y = 0; y < g.Height(); ++y) {
      for (int x = 0; x < g.Width(); ++x) {
        const auto colour = static_cast<int>(random() % static_cast<unsigned>(g.MaxColour() + 1));
        g.Line(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x),
               static_cast<float>(y), colour, 0xFFFF);
      }
    }
    int coloured = 0;
    for (const std::uint8_t pixel : g.Pixels()) coloured += pixel != 0;
    ASSERT_GT(coloured, g.Width() * g.Height() / 2);
    for (const int scale : {1, 4}) {
      SCOPED_TRACE(g.Width() * 10 + scale);
      const DecodedPng d = DecodePng(EncodePng(g, scale));
      ASSERT_TRUE(d.ok);
      EXPECT_EQ(PixelsUnlike(d, g, scale), 0);
    }
  }
}

TEST(PngEnlarged, NoScaleBelowOne) {
  EXPECT_TRUE(EncodePng(DrawnSurface(ScreenMode::Vga), 0).empty());
}

}  // namespace
}  // namespace wellrun
