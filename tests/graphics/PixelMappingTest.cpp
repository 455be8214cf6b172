// Where world points land: window corners on the viewport's edge pixels, y
// growing upward, exact halves, pixel offsets without a window.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/PixelMapping.h"

namespace wellrun {
namespace {

constexpr PixelRect VgaChart{60, 15, 630, 440};

TEST(PixelMappingTest, WindowCornersLandOnTheViewportsEdgePixels) {
  struct Case {
    const char* what;
    PixelRect viewport;
    WorldWindow window;
    float x, y;
    double px, py;
  };
  const std::vector<Case> cases = {
      {"bottom-left corner", VgaChart, {1, 0, 11, 105}, 1, 0, 60, 440},
      {"top-right corner", VgaChart, {1, 0, 11, 105}, 11, 105, 630, 15},
      {"centre", VgaChart, {1, 0, 11, 105}, 6, 52.5F, 345, 227.5},
      {"beyond the right and below", VgaChart, {1, 0, 11, 105}, 21, -105, 1200, 865},
      {"exact half-way pixel", {0, 0, 10, 10}, {0, 0, 4, 4}, 1, 1, 2.5, 7.5},
      {"negative window", {0, 0, 9, 9}, {-2, -2, 0, 0}, -1, -1, 4.5, 4.5},
      {"four-colour chart", {50, 10, 310, 188}, {1, 0, 2001, 5e4F}, 2001, 5e4F, 310, 10},
  };
  for (const Case& c : cases) {
    const PixelMapping map(c.viewport, c.window);
    EXPECT_EQ(map.X(c.x), c.px) << c.what;
    EXPECT_EQ(map.Y(c.y), c.py) << c.what;
  }
}

TEST(PixelMappingTest, TopOfAnyWindowIsExactlyTheTopRow) {
  // The charts' window tops: a reading maximum + 10 of any size, or ln 100000.
  const float tops[] = {
      11.0F, 20.5F, 105.0F, 150010.0F, 1000010.0F, 10.001F, static_cast<float>(std::log(100000.0))};
  const float ends[][2] = {{1, 2}, {1, 2001}, {37, 1999}, {1500, 1501.5F}};
  for (const float top : tops) {
    for (const auto& end : ends) {
      const PixelMapping map({60, 12, 630, 315}, {end[0], 0, end[1], top});
      EXPECT_EQ(map.Y(top), 12) << top;
      EXPECT_EQ(map.Y(0), 315) << top;
      EXPECT_EQ(map.X(end[0]), 60) << end[0];
      EXPECT_EQ(map.X(end[1]), 630) << end[1];
    }
  }
}

TEST(PixelMappingTest, WithoutWindowCoordinatesArePixelOffsetsFromTheViewportsCorner) {
  const PixelMapping map(VgaChart);
  EXPECT_EQ(map.X(0), 60);
  EXPECT_EQ(map.Y(0), 15);
  EXPECT_EQ(map.X(5), 65);
  EXPECT_EQ(map.Y(3), 18);  // y grows downward here, like pixel rows
  EXPECT_EQ(map.X(-2.5F), 57.5);
}

TEST(PixelMappingTest, InfinityBecomesAFarFiniteValueAndNanStaysNan) {
  const PixelMapping map(VgaChart, {1, 0, 11, 105});
  EXPECT_TRUE(std::isfinite(map.Y(INFINITY)));
  EXPECT_LT(map.Y(INFINITY), -1e30);  // far above the top
  EXPECT_GT(map.X(INFINITY), 1e30);
  EXPECT_GT(map.Y(-INFINITY), 1e30);
  EXPECT_TRUE(std::isnan(map.X(NAN)));
}

}  // namespace
}  // namespace wellrun
