// WELLRUN.PNG: every chart keeps its frame as a palette image in the current
// directory when it waits for its key, read back here with libpng; an image
// that cannot be written does not stop the chart.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <filesystem>

#include "graphs/ChartFixture.h"

namespace wellrun::testing {
namespace {

// One byte a pixel, row after row, because Decode asks libpng to unpack 2 and 4 bit pixels.
struct DecodedPng {
  bool ok = false;
  png_uint_32 width = 0, height = 0;
  int colourType = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> indices;  // one palette index a pixel
};

// The cursor libpng reads through; the string it points at must outlive the decode.
struct Reader {
  const std::string* bytes;
  std::size_t at = 0;
};

// Asking for more bytes than remain calls png_error, which jumps back to the setjmp in Decode, so
// a truncated file yields ok false and no read past the string.
void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
  if (reader->at + length > reader->bytes->size()) png_error(png, "truncated");
  std::memcpy(out, reader->bytes->data() + reader->at, length);
  reader->at += length;
}

// Fewer than 8 bytes or a wrong PNG signature returns ok false before any libpng structure is
// created.
DecodedPng Decode(const std::string& bytes) {
  DecodedPng image;
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
    return image;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  Reader reader{&bytes};
  std::vector<png_bytep> rows;
  // Any libpng error after this point lands here: both structures are freed and the result is not
  // ok.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    image.ok = false;
    return image;
  }
  png_set_read_fn(png, &reader, ReadBytes);
  png_read_info(png, info);
  image.width = png_get_image_width(png, info);
  image.height = png_get_image_height(png, info);
  image.colourType = png_get_color_type(png, info);
  png_colorp colours = nullptr;
  int count = 0;
  // The palette stays empty when the file has no PLTE chunk.
  if (png_get_PLTE(png, info, &colours, &count) != 0) {
    for (int i = 0; i < count; ++i) image.palette.push_back({colours[i].red, colours[i].green, colours[i].blue});
  }
  png_set_packing(png);  // 2 or 4 bits a pixel become one byte each
  // Row sizes are recomputed after the packing request, so each row is width bytes.
  png_read_update_info(png, info);
  // The size_t product keeps width times height from overflowing 32 bits; each row pointer aims
  // into this buffer, so png_read_image fills the indices directly.
  image.indices.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (png_uint_32 y = 0; y < image.height; ++y) {
    rows.push_back(image.indices.data() + static_cast<std::size_t>(y) * image.width);
  }
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image.ok = true;
  return image;
}

// Every adapter and chart kind draws the same 90-day declining well on an axis stretched to 120
// rows, and the kept image must match the frame shown.
TEST(ChartImage, EveryChartIsKeptWithTheAdaptersSizeAndPalette) {
  struct Case {
    Adapter adapter;
    png_uint_32 width, height;
    std::size_t colours;
    Rgb colour1, colour3, colour15;
  };
  // CGA's colour15 is left empty and never checked, because the test looks at entry 15 only for
  // 16-colour palettes.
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
      ProgramState state = LoadedWell(dates, {"", 2500, 15000, 300, 20});
      for (int row = 1; row <= 90; ++row) {
        // Declining production, so that the curves slope.
        WellRecord& r = state.WellTable[row];
        r.gas = 15000.0F * std::exp(-0.01F * static_cast<float>(row));
        r.oil = 300.0F * std::exp(-0.015F * static_cast<float>(row));
        r.water = 20.0F + static_cast<float>(row);
      }
      state.GraphSettings.AxisEnd = 120;
      // Rows 91 to 120 get 30 further daily dates from 2/13/1988, the day after the 90th loaded
      // date; row 91 takes index 0 and row 120 takes index 29.
      for (int row = 91; row <= 120; ++row) state.WellTable[row].date = DailyDates(1988, 2, 13, 30)[static_cast<std::size_t>(row - 91)];
      const DrawnChart chart = DrawChart(kind, c.adapter, state);
      const DecodedPng image = Decode(chart.image);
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

// A directory holding the image's file name makes the write fail, yet the chart still presents one
// graphics frame, takes its key, returns to text mode and leaves the directory alone.
TEST(ChartImage, AnImageThatCannotBeWrittenDoesNotStopTheChart) {
  Scenario run;
  std::filesystem::create_directory(ChartImageFileName);  // the name is taken by a directory
  run.state = LoadedWell(DailyDates(1988, 3, 1, 20), {"", 10, 100, 10, 1});
  int graphicsFrames = 0;
  // Only presents that carry a graphics surface are counted.
  run.keys.onPresent = [&](const Screen&, const Graphics* graphics) { graphicsFrames += graphics != nullptr; };
  run.keys.Type("x");
  DrawLogChart(run.console, run.state, Adapter::Vga);
  EXPECT_EQ(graphicsFrames, 1);
  EXPECT_EQ(run.keys.KeysLeft(), 0U);
  EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
  EXPECT_TRUE(std::filesystem::is_directory(ChartImageFileName));
}

// The file after the CGA chart is 320 pixels wide and after the VGA chart 480 high, so the second
// write replaced the first.
TEST(ChartImage, EachChartReplacesTheImageOfTheOneBefore) {
  Scenario run;
  run.state = LoadedWell(DailyDates(1988, 3, 1, 20), {"", 10, 100, 10, 1});
  // One key for each of the two charts.
  run.keys.Type("xy");
  DrawLinearChart(run.console, run.state, Adapter::Cga);
  EXPECT_EQ(Decode(ReadFileBytes(ChartImageFileName)).width, 320U);
  DrawLogChart(run.console, run.state, Adapter::Vga);
  EXPECT_EQ(Decode(ReadFileBytes(ChartImageFileName)).height, 480U);
  // The directory holds only the image file, so no temporary file is left behind by either write.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1);  // no leftovers
}

}  // namespace
}  // namespace wellrun::testing
