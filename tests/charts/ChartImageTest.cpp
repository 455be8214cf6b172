// WELLRUN.PNG: every chart keeps its frame as a palette image in the current
// directory when it waits for its key, read back here with libpng; an image
// that cannot be written does not stop the chart.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "graphics/PngEncoder.h"
#include "support/ChartFixture.h"
#include "support/GraphicsFixtures.h"
#include "support/OrdinaryUser.h"
#include "support/PngDecoder.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

// Draws both chart kinds on each adapter and checks the kept image: its size, its palette type and
// entries for that adapter, and pixel indices equal to the frame's pixels.
TEST(ChartImage, EveryChartIsKeptWithTheAdaptersSizeAndPalette) {
  struct Case {
    Adapter adapter;
    png_uint_32 width, height;
    std::size_t colours;
    Rgb colour1, colour3, colour15;
  };
  // CGA has four palette entries and no entry 15, so its colour15 stays empty and is checked only
  // when colours is 16.
  const Case cases[] = {
      // The four-colour mode's default palette: black, light cyan, light magenta, white.
      {Adapter::Cga, 320, 200, 4, {0x55, 0xFF, 0xFF}, {0xFF, 0xFF, 0xFF}, {}},
      {Adapter::Ega, 640, 350, 16, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0xAA}, {0xFF, 0xFF, 0xFF}},
      {Adapter::Vga, 640, 480, 16, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0xAA}, {0xFF, 0xFF, 0xFF}},
  };
  const auto same = [](Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
  std::vector<std::string> dates = DailyDates(1987, 11, 15, 90);
  for (const Case& c : cases) {
    for (const ChartKind kind : AllKinds) {
      SCOPED_TRACE(std::string(Name(c.adapter)) + " " + Name(kind));
      // The fixture's gas, oil and water are overwritten row by row below; pressure stays at 2500
      // on every row.
      ProgramState state = LoadedWell(dates, {"", 2500, 15000, 300, 20});
      for (int row = 1; row <= 90; ++row) {
        // Declining production, so that the curves slope.
        WellRecord& r = state.WellTable[row];
        r.gas = 15000.0F * std::exp(-0.01F * static_cast<float>(row));
        r.oil = 300.0F * std::exp(-0.015F * static_cast<float>(row));
        r.water = 20.0F + static_cast<float>(row);
      }
      // An AxisEnd beyond the 90 loaded rows widens the date axis, so rows 91 to 120 get dates
      // that carry on the daily run (row 90 is 2/12/1988, row 91 is 2/13/1988) but no readings.
      state.GraphSettings.AxisEnd = 120;
      for (int row = 91; row <= 120; ++row)
        state.WellTable[row].date = DailyDates(1988, 2, 13, 30)[static_cast<std::size_t>(row - 91)];
      const DrawnChart chart = DrawChart(kind, c.adapter, state);
      const DecodedPng image = DecodePng(chart.image);
      // The rest of the checks read the decoded fields, so this case stops here if decoding
      // failed.
      ASSERT_TRUE(image.ok);
      EXPECT_EQ(image.width, c.width);
      EXPECT_EQ(image.height, c.height);
      EXPECT_EQ(image.colourType, PNG_COLOR_TYPE_PALETTE);
      ASSERT_EQ(image.palette.size(), c.colours);
      EXPECT_TRUE(same(image.palette[0], {0, 0, 0}));
      EXPECT_TRUE(same(image.palette[1], c.colour1));
      EXPECT_TRUE(same(image.palette[3], c.colour3));
      if (c.colours == 16) {
        EXPECT_TRUE(same(image.palette[15], c.colour15));
      }
      // The image is the frame as the chart waited, pixel for pixel.
      EXPECT_TRUE(image.indices == chart.frame.Pixels());
    }
  }
}

// A directory with the image's name makes the write fail; the chart must still be shown once, use
// up its one key and go back to text mode, and the directory must remain.
TEST(ChartImage, AnImageThatCannotBeWrittenDoesNotStopTheChart) {
  Scenario run;
  std::filesystem::create_directory(ChartImageFileName);  // the name is taken by a directory
  run.state = LoadedWell(DailyDates(1988, 3, 1, 20), {"", 10, 100, 10, 1});
  int graphicsFrames = 0;
  // Counts the presented frames that carry graphics, so a count of one means the chart was shown
  // exactly once.
  run.keys.onPresent = [&](const Screen&, const Graphics* graphics) {
    graphicsFrames += graphics != nullptr;
  };
  run.keys.Type("x");
  DrawLogChart(run.console, run.state, Adapter::Vga);
  EXPECT_EQ(graphicsFrames, 1);
  EXPECT_EQ(run.keys.KeysLeft(), 0U);
  EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
  EXPECT_TRUE(std::filesystem::is_directory(ChartImageFileName));
}

// The two charts use up the two typed keys in turn; after each one the image has that chart's
// adapter size: 320 wide for CGA, then 480 high for VGA.
TEST(ChartImage, EachChartReplacesTheImageOfTheOneBefore) {
  Scenario run;
  run.state = LoadedWell(DailyDates(1988, 3, 1, 20), {"", 10, 100, 10, 1});
  run.keys.Type("xy");
  DrawLinearChart(run.console, run.state, Adapter::Cga);
  EXPECT_EQ(DecodePng(ReadFileBytes(ChartImageFileName)).width, 320U);
  DrawLogChart(run.console, run.state, Adapter::Vga);
  EXPECT_EQ(DecodePng(ReadFileBytes(ChartImageFileName)).height, 480U);
  // A single entry in the current directory means that replacing the image left no second or
  // temporary file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);  // no leftovers
}

// Writing over an existing WELLRUN.PNG leaves only that name, and its bytes equal EncodePng of the
// same surface.
TEST(ChartImage, WritesTheFileAndReplacesAnOldOneLeavingNothingElse) {
  TempDir dir(TempDir::Aside);
  dir.Write("WELLRUN.PNG", "an older chart");
  const Graphics g = DrawnSurface(ScreenMode::Vga);
  ASSERT_EQ(WriteChartImage(dir.Host() + "WELLRUN.PNG", g).code, 0);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"WELLRUN.PNG"});
  const std::string written = dir.Read("WELLRUN.PNG");
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin(), written.end()), EncodePng(g));
}

TEST(ChartImage, UnwritablePlacesGiveTheirFailureAndLeaveNoTrace) {
  TempDir dir(TempDir::Aside);
  dir.MakeDirectory("CHART.PNG");
  const Graphics g = DrawnSurface(ScreenMode::Ega);
  const struct {
    const char* what;
    std::string path;
    int failure;
  } cases[] = {
      {"directory missing", dir.Host() + "nowhere/WELLRUN.PNG", 76},
      {"path is a directory", dir.Host() + "CHART.PNG", 75},
      {"read-only file system", "/proc/WELLRUN.PNG", 53},
      {"empty path", "", 53},
      {"text mode: no picture", dir.Host() + "TEXT.PNG", 5},
  };
  for (const auto& c : cases) {
    // A default Graphics is used only for the case that expects failure 5, the one labelled as
    // text mode.
    const Graphics text;
    EXPECT_EQ(WriteChartImage(c.path, c.failure == 5 ? text : g).code, c.failure) << c.what;
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"CHART.PNG"});
  EXPECT_TRUE(std::filesystem::is_empty(dir.Host() + "CHART.PNG"));
}

// The directory is made read-only and the write runs as an ordinary user; it fails with 70, and
// the old file's content and the directory listing stay as they were.
TEST(ChartImage, ReadOnlyDirectoryGivesPermissionDeniedAndKeepsTheOldImage) {
  TempDir dir(TempDir::Aside);
  dir.Write("WELLRUN.PNG", "an older chart");
  // Everyone may look into the directory, no one may write in it.
  ::chmod(dir.Host().c_str(), 0555);
  const Graphics surface = DrawnSurface(ScreenMode::Vga);
  // Runs as an ordinary user because a superuser can write into the directory whatever its mode
  // bits say.
  EXPECT_EQ(
      AsOrdinaryUser([&] { return WriteChartImage(dir.Host() + "WELLRUN.PNG", surface).code; }),
      70);
  EXPECT_EQ(dir.Read("WELLRUN.PNG"), "an older chart");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"WELLRUN.PNG"});
}

}  // namespace
}  // namespace wellrun::testing
