#include "graphics/PngEncoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <new>

namespace wellrun {

namespace {

// Where libpng's output goes; a failed append is reported back to libpng.
struct ByteSink {
  std::vector<std::uint8_t>* bytes;
};

void AppendBytes(png_structp png, png_bytep data, std::size_t length) {
  auto* sink = static_cast<ByteSink*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    sink->bytes->insert(sink->bytes->end(), data, data + length);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  if (!appended) png_error(png, "out of memory");
}

void FlushNothing(png_structp) {}

// libpng's own handlers print to stderr, which would scribble over the
// full-screen terminal: fail silently back to the setjmp instead.
void FailSilently(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Packs one row of colour numbers into bytes of `depth` bits a pixel (2 or 4),
// leftmost pixel in the highest bits. Written out per depth so the compiler
// can turn the whole-byte part into vector code.
void PackRow(const std::uint8_t* pixels, int width, int depth, std::uint8_t* out) {
  const int perByte = 8 / depth;
  const int whole = width / perByte;
  if (depth == 4) {
    for (int i = 0; i < whole; ++i) {
      out[i] = static_cast<std::uint8_t>((pixels[2 * i] << 4) | pixels[2 * i + 1]);
    }
  } else {
    for (int i = 0; i < whole; ++i) {
      const std::uint8_t* p = pixels + 4 * i;
      out[i] = static_cast<std::uint8_t>((p[0] << 6) | (p[1] << 4) | (p[2] << 2) | p[3]);
    }
  }
  if (whole * perByte < width) {
    unsigned byte = 0;
    for (int x = whole * perByte; x < (whole + 1) * perByte; ++x) {
      byte = (byte << depth) | (x < width ? pixels[x] : 0U);
    }
    out[whole] = static_cast<std::uint8_t>(byte);
  }
}

// The libpng part, kept free of objects with destructors because an error
// leaves it through longjmp. The buffers are made by the caller.
bool Encode(const Graphics& graphics, ByteSink& sink, std::uint8_t* row, png_color* palette) {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailSilently, IgnoreWarning);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  const int width = graphics.Width();
  const int height = graphics.Height();
  const std::vector<Rgb>& colours = graphics.Palette();
  const int depth = colours.size() <= 4 ? 2 : 4;
  for (std::size_t i = 0; i < colours.size(); ++i) {
    palette[i] = png_color{colours[i].r, colours[i].g, colours[i].b};
  }

  png_set_write_fn(png, &sink, AppendBytes, FlushNothing);
  // Pictures are long runs of one colour: fast deflate, no row filter (filters
  // do not help palette images).
  png_set_compression_level(png, 1);
  png_set_compression_buffer_size(png, 1 << 16);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth,
               PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_set_PLTE(png, info, palette, static_cast<int>(colours.size()));
  png_write_info(png, info);
  const std::uint8_t* pixels = graphics.Pixels().data();
  for (int y = 0; y < height; ++y) {
    PackRow(pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width, depth,
            row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Graphics& graphics) {
  std::vector<std::uint8_t> bytes;
  if (!graphics.IsGraphics()) return bytes;
  try {
    std::vector<std::uint8_t> row(static_cast<std::size_t>(graphics.Width()));
    std::vector<png_color> palette(graphics.Palette().size());
    bytes.reserve(32 * 1024);
    ByteSink sink{&bytes};
    if (!Encode(graphics, sink, row.data(), palette.data())) bytes.clear();
  } catch (const std::bad_alloc&) {
    bytes.clear();
  }
  return bytes;
}

const std::vector<std::uint8_t>& PngOf(const Graphics& graphics) {
  struct Encoded {
    std::uint64_t version = 0;
    std::vector<std::uint8_t> bytes;
  };
  thread_local Encoded last;
  if (last.version == 0 || last.version != graphics.Version()) {
    last.bytes = EncodePng(graphics);
    last.version = graphics.IsGraphics() ? graphics.Version() : 0;
  }
  return last.bytes;
}

}  // namespace wellrun
