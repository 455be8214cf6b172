// Which pixels a styled line sets: exact pixel lists for small lines, the
// style masks, clipping at every edge, far-away ends, and properties checked
// over many random lines (clipping loses nothing, direction does not matter).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graphics/LineStepper.h"

namespace wellrun {
namespace {

struct Dot {
  int x;
  int y;
  bool operator==(const Dot&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Dot& d) {
  return out << "(" << d.x << "," << d.y << ")";
}

constexpr PixelRect Wide{-1000, -1000, 1000, 1000};

struct Visit {
  Dot dot;
  int phase;
  bool operator==(const Visit&) const = default;
};

std::vector<Visit> Visits(double x0, double y0, double x1, double y1, const PixelRect& clip) {
  std::vector<Visit> visits;
  for (LineStepper s(x0, y0, x1, y1, clip); !s.Done(); s.Advance()) {
    visits.push_back({{s.X(), s.Y()}, s.Phase()});
  }
  return visits;
}

// The pixels the line sets with the mask, in drawing order.
std::vector<Dot> Pixels(double x0, double y0, double x1, double y1, const PixelRect& clip = Wide,
                        std::uint16_t mask = 0xFFFF) {
  std::vector<Dot> dots;
  for (const Visit& v : Visits(x0, y0, x1, y1, clip)) {
    if (MaskBit(mask, v.phase)) dots.push_back(v.dot);
  }
  return dots;
}

struct LineCase {
  const char* what;
  double x0, y0, x1, y1;
  std::vector<Dot> dots;
};

TEST(LineStepperTest, SetsOnePixelPerStepAlongTheLongerAxis) {
  const std::vector<LineCase> cases = {
      {"single pixel", 3, 4, 3, 4, {{3, 4}}},
      {"horizontal", 0, 0, 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
      {"horizontal reversed", 4, 0, 0, 0, {{4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {"vertical", 2, 0, 2, 3, {{2, 0}, {2, 1}, {2, 2}, {2, 3}}},
      {"vertical upward", 2, 3, 2, 0, {{2, 3}, {2, 2}, {2, 1}, {2, 0}}},
      {"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      {"anti-diagonal", 3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}, {0, 3}}},
      // 0, 0.4, 0.8, 1.2, 1.6, 2
      {"shallow 2 in 5", 0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}},
      // 0, 0.25, 0.5 (tie: to the even row 0), 0.75, 1
      {"shallow, tie to even row 0", 0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
      {"same line drawn backwards", 4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 0}, {1, 0}, {0, 0}}},
      // 1, 1.25, 1.5 (tie: to the even row 2), 1.75, 2
      {"shallow, tie to even row 2", 0, 1, 4, 2, {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 2}}},
      {"steep, tie to even column 0", 0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {1, 3}, {1, 4}}},
      {"steep reversed", 1, 4, 0, 0, {{1, 4}, {1, 3}, {0, 2}, {0, 1}, {0, 0}}},
      {"steep, negative coordinates",
       -1,
       -2,
       1,
       -7,
       {{-1, -2}, {-1, -3}, {0, -4}, {0, -5}, {1, -6}, {1, -7}}},
      // ends rounded to the nearest pixel, halves to even: 0.5 -> 0, 2.5 -> 2, 3.5 -> 4
      {"ends rounded, halves to even", 0.5, 0.5, 2.5, 0.5, {{0, 0}, {1, 0}, {2, 0}}},
      {"end 3.5 rounds up to 4", 3.5, -0.5, 3.5, 1.4, {{4, 0}, {4, 1}}},
      // (0, 2) to (2, 1): the middle pixel's row 1.5 goes to the even row 2.
      {"ends just off a half", 0.49, 1.51, 1.5, 1.49, {{0, 2}, {1, 2}, {2, 1}}},
  };
  for (const LineCase& c : cases) {
    EXPECT_EQ(Pixels(c.x0, c.y0, c.x1, c.y1), c.dots) << c.what;
  }
}

// The 32 pixels of a horizontal line as '#' (set) and '.' (left alone).
std::string Pattern(double x0, double x1, std::uint16_t mask) {
  std::string row(32, '.');
  for (const Dot& d : Pixels(x0, 0, x1, 0, Wide, mask)) row[static_cast<std::size_t>(d.x)] = '#';
  return row;
}

TEST(LineStepperTest, MaskIsReadFromItsHighestBitAndRepeatsEvery16Pixels) {
  struct MaskCase {
    std::uint16_t mask;
    const char* forward;   // line (0,0)-(31,0)
    const char* backward;  // line (31,0)-(0,0): the mask starts at x = 31
  };
  const std::vector<MaskCase> cases = {
      {0xFFFF, "################################", "################################"},
      {0xAAAA, "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.", ".#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#"},
      {0xCCCC, "##..##..##..##..##..##..##..##..", "..##..##..##..##..##..##..##..##"},
      {0x8888, "#...#...#...#...#...#...#...#...", "...#...#...#...#...#...#...#...#"},
      {0x8080, "#.......#.......#.......#.......", ".......#.......#.......#.......#"},
      {0x0001, "...............#...............#", "#...............#..............."},
      {0x0000, "................................", "................................"},
  };
  for (const MaskCase& c : cases) {
    EXPECT_EQ(Pattern(0, 31, c.mask), c.forward) << std::hex << c.mask;
    EXPECT_EQ(Pattern(31, 0, c.mask), c.backward) << std::hex << c.mask;
  }
}

TEST(LineStepperTest, MaskCountsStepsAlongTheLongerAxis) {
  // A steep line takes one mask bit per row, not per pixel of length.
  EXPECT_EQ(Pixels(0, 0, 4, 8, Wide, 0x8888), (std::vector<Dot>{{0, 0}, {2, 4}, {4, 8}}));
  EXPECT_EQ(Pixels(0, 0, 8, 8, Wide, 0xAAAA),
            (std::vector<Dot>{{0, 0}, {2, 2}, {4, 4}, {6, 6}, {8, 8}}));
}

TEST(LineStepperTest, ClipsAtEachEdgeAndKeepsTheMaskPhaseOfTheWholeLine) {
  const PixelRect box{10, 10, 19, 19};
  const PixelRect band{0, 10, 40, 12};  // rows 10 to 12 only
  struct ClipCase {
    const char* what;
    double x0, y0, x1, y1;
    PixelRect clip;
    std::uint16_t mask;
    std::vector<Dot> dots;
  };
  const std::vector<ClipCase> cases = {
      {"enters at the left edge", 0, 12, 25, 12, box, 0x8888, {{12, 12}, {16, 12}}},
      {"leaves at the right edge", 25, 12, 0, 12, box, 0x8888, {{17, 12}, {13, 12}}},
      {"enters at the top edge", 14, 0, 14, 13, box, 0xAAAA, {{14, 10}, {14, 12}}},
      {"leaves at the bottom edge", 14, 17, 14, 40, box, 0xCCCC, {{14, 17}, {14, 18}}},
      {"corner to corner", 0, 0, 30, 30, box, 0x8080, {{16, 16}}},
      {"inside whole", 11, 11, 13, 11, box, 0xFFFF, {{11, 11}, {12, 11}, {13, 11}}},
      {"on the edge", 10, 10, 10, 19, box, 0x8000, {{10, 10}}},
      {"passes beside the corner", 0, 9, 9, 0, box, 0xFFFF, {}},
      {"wholly left", 0, 12, 9, 15, box, 0xFFFF, {}},
      {"wholly below", 5, 20, 30, 25, box, 0xFFFF, {}},
      {"single pixel outside", 5, 5, 5, 5, box, 0xFFFF, {}},
      {"single pixel inside", 15, 15, 15, 15, box, 0xFFFF, {{15, 15}}},
      // Row 8 + x / 4 enters the band at x = 6 (9.5, a tie that goes to the even
      // row 10) and leaves it after x = 18 (12.5, a tie that goes to row 12).
      {"shallow line through a band of rows",
       0,
       8,
       40,
       18,
       band,
       0xFFFF,
       {{6, 10},
        {7, 10},
        {8, 10},
        {9, 10},
        {10, 10},
        {11, 11},
        {12, 11},
        {13, 11},
        {14, 12},
        {15, 12},
        {16, 12},
        {17, 12},
        {18, 12}}},
      {"the same, every other pixel from the start",
       0,
       8,
       40,
       18,
       band,
       0xAAAA,
       {{6, 10}, {8, 10}, {10, 10}, {12, 11}, {14, 12}, {16, 12}, {18, 12}}},
      {"the same, drawn backwards",
       40,
       18,
       0,
       8,
       band,
       0xFFFF,
       {{18, 12},
        {17, 12},
        {16, 12},
        {15, 12},
        {14, 12},
        {13, 11},
        {12, 11},
        {11, 11},
        {10, 10},
        {9, 10},
        {8, 10},
        {7, 10},
        {6, 10}}},
  };
  for (const ClipCase& c : cases) {
    EXPECT_EQ(Pixels(c.x0, c.y0, c.x1, c.y1, c.clip, c.mask), c.dots) << c.what;
  }
}

TEST(LineStepperTest, FarEndsCostOnlyTheVisiblePixels) {
  const PixelRect box{10, 10, 19, 19};
  // Vertical and horizontal lines towards enormous coordinates.
  LineStepper up(15, 15, 15, -1e30, box);
  EXPECT_EQ(up.Remaining(), 6);
  EXPECT_EQ(Pixels(15, 15, 15, -1e30, box).back(), (Dot{15, 10}));
  EXPECT_EQ(LineStepper(15, 15, 1e30, 15, box).Remaining(), 5);
  EXPECT_EQ(LineStepper(-1e30, 15, 1e30, 15, box).Remaining(), 10);
  EXPECT_EQ(LineStepper(15, 15, 1e30, 1e30, box).Remaining(), 5);
  EXPECT_EQ(LineStepper(15, 1e30, 15, 2e30, box).Remaining(), 0);

  // A slanted line to a far end draws what the same line to a near end on its
  // way draws (slope 1/3: no ties that the far end's rounding could tip).
  EXPECT_EQ(Pixels(15, 19, 15 + 1e30 / 3, 19 - 1e30, box), Pixels(15, 19, 115, -281, box));
  EXPECT_EQ(Pixels(15, 19, 15 - 3e20, 19 - 1e20, box), Pixels(15, 19, -285, -81, box));
}

TEST(LineStepperTest, MaskPhaseCountsFromAFarStart) {
  const PixelRect box{10, 10, 19, 19};
  const double far = 1099511627776.0;  // 2^40, far beyond reach but a whole number
  // Steps from x = -(2^40) to x are 2^40 + x: the one-in-four mask sets x = 0 mod 4.
  EXPECT_EQ(Pixels(-far, 12, 25, 12, box, 0x8888), (std::vector<Dot>{{12, 12}, {16, 12}}));
  // From -(2^40 + 3): x = 1 mod 4.
  EXPECT_EQ(Pixels(-far - 3, 12, 25, 12, box, 0x8888), (std::vector<Dot>{{13, 12}, {17, 12}}));
  // Counting downwards from +(2^40 + 1): steps 2^40 + 1 - x, x = 1 mod 4.
  EXPECT_EQ(Pixels(far + 1, 12, 0, 12, box, 0x8888), (std::vector<Dot>{{17, 12}, {13, 12}}));
}

TEST(LineStepperTest, NonFiniteEndsDrawNothing) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  EXPECT_TRUE(LineStepper(nan, 0, 5, 5, Wide).Done());
  EXPECT_TRUE(LineStepper(0, 0, 5, nan, Wide).Done());
  EXPECT_TRUE(LineStepper(0, 0, inf, 5, Wide).Done());
  EXPECT_TRUE(LineStepper(0, -inf, 5, 5, Wide).Done());
}

// Random lines with fractional ends around a small rectangle.
struct RandomLine {
  double x0, y0, x1, y1;
  PixelRect clip;
};

std::vector<RandomLine> RandomLines() {
  std::mt19937 random(20240607);
  std::uniform_int_distribution<int> coordinate(-60, 120);
  std::uniform_int_distribution<int> quarter(0, 3);
  std::uniform_int_distribution<int> corner(0, 40);
  auto position = [&] { return coordinate(random) + quarter(random) * 0.25; };
  std::vector<RandomLine> lines;
  for (int i = 0; i < 4000; ++i) {
    RandomLine line{position(), position(), position(), position(), {}};
    const int a = corner(random);
    const int b = corner(random);
    const int c = corner(random);
    const int d = corner(random);
    line.clip = {std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d)};
    lines.push_back(line);
  }
  return lines;
}

bool Inside(const Dot& d, const PixelRect& r) {
  return d.x >= r.left && d.x <= r.right && d.y >= r.top && d.y <= r.bottom;
}

TEST(LineStepperTest, ClippingVisitsExactlyTheVisiblePixelsOfTheWholeLine) {
  for (const RandomLine& line : RandomLines()) {
    std::vector<Visit> expected;
    for (const Visit& v : Visits(line.x0, line.y0, line.x1, line.y1, Wide)) {
      if (Inside(v.dot, line.clip)) expected.push_back(v);
    }
    ASSERT_EQ(Visits(line.x0, line.y0, line.x1, line.y1, line.clip), expected)
        << line.x0 << "," << line.y0 << " - " << line.x1 << "," << line.y1;
  }
}

TEST(LineStepperTest, EveryPixelIsTheNearestToTheLineAndDirectionDoesNotMatter) {
  for (const RandomLine& line : RandomLines()) {
    const std::vector<Dot> forward = Pixels(line.x0, line.y0, line.x1, line.y1);
    std::vector<Dot> backward = Pixels(line.x1, line.y1, line.x0, line.y0);
    std::reverse(backward.begin(), backward.end());
    ASSERT_EQ(forward, backward);

    const double ax = std::nearbyint(line.x0);
    const double ay = std::nearbyint(line.y0);
    const double bx = std::nearbyint(line.x1);
    const double by = std::nearbyint(line.y1);
    const bool alongX = std::fabs(bx - ax) >= std::fabs(by - ay);
    const double n = alongX ? std::fabs(bx - ax) : std::fabs(by - ay);
    ASSERT_EQ(forward.size(), static_cast<std::size_t>(n) + 1);
    ASSERT_EQ(forward.front(), (Dot{static_cast<int>(ax), static_cast<int>(ay)}));
    ASSERT_EQ(forward.back(), (Dot{static_cast<int>(bx), static_cast<int>(by)}));
    for (std::size_t k = 1; k < forward.size(); ++k) {
      // One step along the major axis, at most one along the other.
      const int stepX = std::abs(forward[k].x - forward[k - 1].x);
      const int stepY = std::abs(forward[k].y - forward[k - 1].y);
      ASSERT_EQ(alongX ? stepX : stepY, 1);
      ASSERT_LE(alongX ? stepY : stepX, 1);
    }
    for (const Dot& d : forward) {
      // Distance from the ideal line, measured along the minor axis.
      const double t = n == 0 ? 0 : (alongX ? (d.x - ax) / (bx - ax) : (d.y - ay) / (by - ay));
      const double ideal = alongX ? ay + t * (by - ay) : ax + t * (bx - ax);
      const int minor = alongX ? d.y : d.x;
      ASSERT_LE(std::fabs(minor - ideal), 0.5 + 1e-9);
    }
  }
}

}  // namespace
}  // namespace wellrun
