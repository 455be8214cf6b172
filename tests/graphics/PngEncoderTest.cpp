// PNG encoding: what is encoded reads back with the mode's size, palette and
// every pixel.
#include <gtest/gtest.h>
#include <png.h>

#include <string>
#include <vector>

#include "graphics/PngEncoder.h"
#include "support/GraphicsFixtures.h"
#include "support/PngDecoder.h"

namespace wellrun {
namespace {

using testing::DecodedPng;
using testing::DecodePng;
using testing::DrawnSurface;

// Checks a decoded PNG against the surface it was encoded from: size, palette colour type, bit
// depth, each palette entry by red, green and blue, then the whole index buffer. The ASSERTs on ok
// and on palette size end only this helper, and they come before the loop so it never indexes past
// either palette.
void ExpectSamePicture(const DecodedPng& d, const Graphics& g, int bitDepth) {
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.width, static_cast<unsigned>(g.Width()));
  EXPECT_EQ(d.height, static_cast<unsigned>(g.Height()));
  EXPECT_EQ(d.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(d.bitDepth, bitDepth);
  ASSERT_EQ(d.palette.size(), g.Palette().size());
  for (std::size_t i = 0; i < d.palette.size(); ++i) {
    EXPECT_EQ(d.palette[i].r, g.Palette()[i].r) << i;
    EXPECT_EQ(d.palette[i].g, g.Palette()[i].g) << i;
    EXPECT_EQ(d.palette[i].b, g.Palette()[i].b) << i;
  }
  EXPECT_TRUE(d.indices == g.Pixels());
}

TEST(PngEncoderTest, EncodedFrameReadsBackWithItsSizePaletteAndPixels) {
  const struct {
    ScreenMode mode;
    int bitDepth;
  } cases[] = {{ScreenMode::Cga, 2}, {ScreenMode::Ega, 4}, {ScreenMode::Vga, 4}};
  for (const auto& c : cases) {
    const Graphics g = DrawnSurface(c.mode);
    const DecodedPng decoded = DecodePng(EncodePng(g));
    // Width times 1000 plus height names the mode in failure output, e.g. 640 by 350 gives 640350.
    SCOPED_TRACE(g.Width() * 1000 + g.Height());
    ExpectSamePicture(decoded, g, c.bitDepth);
  }
}

// A default-constructed Graphics is in text mode and encodes to an empty string.
TEST(PngEncoderTest, TextModeHasNoImage) { EXPECT_TRUE(EncodePng(Graphics{}).empty()); }

}  // namespace
}  // namespace wellrun
