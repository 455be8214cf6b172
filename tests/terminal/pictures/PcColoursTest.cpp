/*
 * Checks how the 16 PC colours reach a terminal. ColourDepthFor picks a depth from whether the
 * terminal reports colours, how many, and whether it takes RGB. TerminalColourFor then gives an
 * index and bold flag for that depth. NearestPcColour maps an RGB value back to the closest PC
 * colour.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "terminal/pictures/PcColours.h"

namespace wellrun {
namespace {

// Two colours or none give Mono, 88 is treated as Sixteen, and direct colour comes either from the
// RGB flag or from a count of 1 << 24.
TEST(PcColours, DepthFromTerminalDescription) {
  const struct {
    bool has;
    int colours;
    bool rgb;
    ColourDepth depth;
  } cases[] = {
      {false, 0, false, ColourDepth::Mono},    {true, 2, false, ColourDepth::Mono},
      {true, 8, false, ColourDepth::Eight},    {true, 16, false, ColourDepth::Sixteen},
      {true, 88, false, ColourDepth::Sixteen}, {true, 256, false, ColourDepth::Palette256},
      {true, 256, true, ColourDepth::Direct},  {true, 1 << 24, false, ColourDepth::Direct},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ColourDepthFor(c.has, c.colours, c.rgb), c.depth) << c.colours;
  }
}

// The PC order swaps red and blue against ANSI: PC 1 (blue) is 4, PC 4 (red) is 1, PC 6 (brown) is
// 3. Colours 8 to 15 drop to the low eight and set bold, but only on a foreground.
TEST(PcColours, EightColourTerminalUsesBoldForBrightForegrounds) {
  const struct {
    int pc;
    bool foreground;
    TerminalColour expected;
  } cases[] = {
      {0, true, {0, false}}, {1, true, {4, false}},   {4, true, {1, false}},
      {6, true, {3, false}}, {3, false, {6, false}},  {7, false, {7, false}},
      {8, true, {0, true}},  {9, true, {4, true}},    {14, true, {3, true}},
      {15, true, {7, true}}, {12, false, {1, false}},  // no bold for a background
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TerminalColourFor(c.pc, ColourDepth::Eight, c.foreground), c.expected) << c.pc;
  }
}

TEST(PcColours, SixteenColourTerminalUsesAnsiOrder) {
  // The same red and blue swap, applied to both the dark and the bright half.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) {
    EXPECT_EQ(TerminalColourFor(pc, ColourDepth::Sixteen, true),
              (TerminalColour{expected[pc], false}));
  }
}

// On 256 colours every PC colour comes from the fixed cube or grey ramp
// (never the themable first 16) and lies close to the PC's own value.
TEST(PcColours, PaletteColoursAreFixedAndClose) {
  for (int pc = 0; pc < 16; ++pc) {
    const TerminalColour colour = TerminalColourFor(pc, ColourDepth::Palette256, true);
    EXPECT_GE(colour.index, 16);
    EXPECT_LE(colour.index, 255);
    EXPECT_FALSE(colour.bold);
    const Rgb want = PcColourRgb(pc);
    const Rgb got = Xterm256Rgb(colour.index);
    EXPECT_LE(std::abs(want.r - got.r), 10) << pc;
    EXPECT_LE(std::abs(want.g - got.g), 10) << pc;
    EXPECT_LE(std::abs(want.b - got.b), 10) << pc;
  }
  EXPECT_EQ(TerminalColourFor(4, ColourDepth::Palette256, true).index, 124);  // 175,0,0
  EXPECT_EQ(TerminalColourFor(6, ColourDepth::Palette256, true).index, 130);  // brown 175,95,0
  EXPECT_EQ(TerminalColourFor(15, ColourDepth::Palette256, true).index, 231);
}

TEST(PcColours, DirectColourIsExact) {
  // The index holds 0xRRGGBB, so PC 6 brown is 0xAA5500 and PC 9 is 0x5555FF.
  EXPECT_EQ(TerminalColourFor(6, ColourDepth::Direct, true).index, 0xAA5500);
  EXPECT_EQ(TerminalColourFor(9, ColourDepth::Direct, false).index, 0x5555FF);
  EXPECT_EQ(TerminalColourFor(0, ColourDepth::Direct, false).index, 0);
}

TEST(PcColours, NearestPcColourOfPaletteEntries) {
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(NearestPcColour(PcColourRgb(pc)), pc);
  // Values near a PC colour map to it: 50,F0,F0 is closest to light cyan 55,FF,FF (11), and
  // B0,00,10 to red (4).
  EXPECT_EQ(NearestPcColour({0x50, 0xF0, 0xF0}), 11);
  EXPECT_EQ(NearestPcColour({0xB0, 0x00, 0x10}), 4);
}

}  // namespace
}  // namespace wellrun
