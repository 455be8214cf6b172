// Chart images: what is written reads back with the mode's size, palette and
// every pixel; a path that cannot be written gives false and leaves no trace.
#include "console/PngWriter.h"

#include <png.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csetjmp>
#include <filesystem>
#include <string>
#include <vector>

#include "console/ScratchDirectory.h"

namespace wellrun {
namespace {

using testing::ScratchDirectory;

// Holds what libpng reports for an image; ok stays false unless Decode reads to the end of the
// image.
struct Decoded {
  bool ok = false;
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  int bitDepth = 0;
  int colourType = 0;
  std::vector<Rgb> palette;
  std::vector<std::uint8_t> pixels;  // one colour number a byte
};

// Read cursor over the encoded bytes, passed to libpng as its I/O pointer.
struct Source {
  const std::vector<std::uint8_t>* bytes;
  std::size_t at;
};

// libpng's read callback. A request past the end calls png_error, which jumps back to Decode's
// setjmp, so truncated data yields ok == false instead of reading beyond the vector.
void ReadBytes(png_structp png, png_bytep out, std::size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (source->at + length > source->bytes->size()) png_error(png, "short");
  std::copy_n(source->bytes->data() + source->at, length, out);
  source->at += length;
}

// Reads PNG bytes with libpng, unpacking pixels to one byte each. Everything
// the reader fills lives in `result`, outside the setjmp frame.
void Decode(const std::vector<std::uint8_t>& bytes, Decoded* result) {
  Source source{&bytes, 0};
  // With no error callbacks, libpng's default error handling longjmps to png_jmpbuf(png), landing
  // in the branch below.
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    result->ok = false;
    return;
  }
  png_set_read_fn(png, &source, ReadBytes);
  png_read_info(png, info);
  result->width = png_get_image_width(png, info);
  result->height = png_get_image_height(png, info);
  result->bitDepth = png_get_bit_depth(png, info);
  result->colourType = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int count = 0;
  // Only palette images carry PLTE; its entries are copied so they can be compared with
  // Graphics::Palette().
  if (png_get_PLTE(png, info, &palette, &count) != 0) {
    for (int i = 0; i < count; ++i) {
      result->palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
    }
  }
  // Packing expands 2- and 4-bit indices to one byte per pixel; it must be set before
  // png_read_update_info so that each row fills exactly width bytes.
  png_set_packing(png);
  png_read_update_info(png, info);
  result->pixels.resize(static_cast<std::size_t>(result->width) * result->height);
  for (png_uint_32 y = 0; y < result->height; ++y) {
    png_read_row(png, result->pixels.data() + static_cast<std::size_t>(y) * result->width, nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  result->ok = true;
}

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// A frame using every colour of the mode: stripes, a viewport, lines, text.
Graphics Drawn(ScreenMode mode) {
  Graphics g;
  g.SetMode(mode);
  // One short line per colour number from 0 to MaxColour, three pixels apart on row 0, so every
  // colour appears in the frame.
  for (int c = 0; c <= g.MaxColour(); ++c) {
    g.Line(static_cast<float>(c * 3), 0, static_cast<float>(c * 3 + 1), 0, c, 0xFFFF);
  }
  g.SetViewport(40, 20, g.Width() - 11, g.Height() - 21, 1, 2);
  g.SetWindow(0, 0, 100, 100);
  // Lines in window coordinates from 0 to 100, placed in the viewport, with the dash pattern
  // 0xCCCC shifted by i % 4.
  for (int i = 0; i < 40; ++i) {
    g.Line(static_cast<float>(i), static_cast<float>(i * i % 97), static_cast<float>(i + 1),
           static_cast<float>((i + 1) * (i + 1) % 97), i, static_cast<std::uint16_t>(0xCCCC >> (i % 4)));
  }
  g.DrawCell(1, 3, 'W', 3, 0);
  g.DrawCell(2, 4, 196, 15, 4);
  return g;
}

// The palette size is asserted first so the loop cannot index past either palette, and the pixels
// must match Graphics::Pixels byte for byte.
void ExpectSamePicture(const Decoded& d, const Graphics& g, int bitDepth) {
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.width, static_cast<png_uint_32>(g.Width()));
  EXPECT_EQ(d.height, static_cast<png_uint_32>(g.Height()));
  EXPECT_EQ(d.colourType, PNG_COLOR_TYPE_PALETTE);
  EXPECT_EQ(d.bitDepth, bitDepth);
  ASSERT_EQ(d.palette.size(), g.Palette().size());
  for (std::size_t i = 0; i < d.palette.size(); ++i) {
    EXPECT_EQ(d.palette[i].r, g.Palette()[i].r) << i;
    EXPECT_EQ(d.palette[i].g, g.Palette()[i].g) << i;
    EXPECT_EQ(d.palette[i].b, g.Palette()[i].b) << i;
  }
  EXPECT_TRUE(d.pixels == g.Pixels());
}

TEST(PngWriterTest, EncodedFrameReadsBackWithItsSizePaletteAndPixels) {
  const struct {
    ScreenMode mode;
    int bitDepth;
  } cases[] = {{ScreenMode::Cga, 2}, {ScreenMode::Ega, 4}, {ScreenMode::Vga, 4}};
  for (const auto& c : cases) {
    const Graphics g = Drawn(c.mode);
    Decoded decoded;
    Decode(EncodePng(g), &decoded);
    // Width × 1000 + height tells the modes apart in a failure; a 320 by 200 frame shows 320200.
    SCOPED_TRACE(g.Width() * 1000 + g.Height());
    ExpectSamePicture(decoded, g, c.bitDepth);
  }
}

TEST(PngWriterTest, TextModeHasNoImage) {
  // A default Graphics is in text mode, so there is no frame to encode; WritePng fails without
  // creating a file.
  const Graphics text;
  EXPECT_TRUE(EncodePng(text).empty());
  ScratchDirectory dir;
  EXPECT_FALSE(WritePng(dir.Host() + "WELLRUN.PNG", text));
  EXPECT_TRUE(dir.Names().empty());
}

TEST(PngWriterTest, WritesTheFileAndReplacesAnOldOneLeavingNothingElse) {
  ScratchDirectory dir;
  dir.Write("WELLRUN.PNG", "an older chart");
  const Graphics g = Drawn(ScreenMode::Vga);
  ASSERT_TRUE(WritePng(dir.Host() + "WELLRUN.PNG", g));
  // Only WELLRUN.PNG remains, so writing leaves no temporary file beside it, and its bytes equal
  // EncodePng's output.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"WELLRUN.PNG"});
  Decoded decoded;
  Decode(Bytes(dir.Read("WELLRUN.PNG")), &decoded);
  ExpectSamePicture(decoded, g, 4);
  EXPECT_EQ(Bytes(dir.Read("WELLRUN.PNG")), EncodePng(g));
}

TEST(PngWriterTest, UnwritablePlacesGiveFalseAndLeaveNoTrace) {
  ScratchDirectory dir;
  dir.MakeDirectory("CHART.PNG");
  const Graphics g = Drawn(ScreenMode::Ega);
  const struct {
    const char* what;
    std::string path;
  } cases[] = {
      {"directory missing", dir.Host() + "nowhere/WELLRUN.PNG"},
      {"path is a directory", dir.Host() + "CHART.PNG"},
      {"read-only file system", "/proc/WELLRUN.PNG"},
      {"empty path", ""},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(WritePng(c.path, g)) << c.what;
  }
  // None of the failed writes created anything in the scratch directory, and the directory named
  // CHART.PNG is still empty.
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"CHART.PNG"});
  EXPECT_TRUE(std::filesystem::is_empty(dir.Host() + "CHART.PNG"));
}

TEST(PngWriterTest, ReadOnlyDirectoryGivesFalseAndKeepsTheOldImage) {
  // The superuser ignores directory write permission, so the expected failure would not occur.
  if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only directories";
  ScratchDirectory dir;
  dir.Write("WELLRUN.PNG", "an older chart");
  // Read and search permission only: the file can be read, but no entry can be created or
  // replaced.
  std::filesystem::permissions(dir.Host(), std::filesystem::perms::owner_read |
                                               std::filesystem::perms::owner_exec);
  EXPECT_FALSE(WritePng(dir.Host() + "WELLRUN.PNG", Drawn(ScreenMode::Vga)));
  EXPECT_EQ(dir.Read("WELLRUN.PNG"), "an older chart");
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"WELLRUN.PNG"});
}

}  // namespace
}  // namespace wellrun
