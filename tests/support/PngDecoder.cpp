/*
 * Decodes in-memory PNG bytes with libpng into their size, depth, colour type, palette and one
 * index per pixel. DecodePng checks the signature and then Read pulls bytes through ReadBytes from
 * a Source cursor. Any libpng error long-jumps back to Read's setjmp, which frees the reader and
 * leaves ok false.
 */
#include "support/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>

namespace wellrun::testing {

namespace {

// A read cursor over the input, handed to libpng as its io pointer.
struct Source {
  std::string_view bytes;
  std::size_t at = 0;
};

void ReadBytes(png_structp png, png_bytep out, std::size_t length) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  // A read past the end calls png_error, which long-jumps back to Read's setjmp.
  if (source->at + length > source->bytes.size()) png_error(png, "cut short");
  std::copy_n(source->bytes.data() + source->at, length, out);
  source->at += length;
}

// Everything the reader fills lives in `image`, outside the setjmp frame.
void Read(Source& source, DecodedPng& image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // A nonzero return means libpng failed after this point, so Read frees its structs and reports
  // failure.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    image.ok = false;
    return;
  }
  png_set_read_fn(png, &source, ReadBytes);
  png_read_info(png, info);
  image.width = png_get_image_width(png, info);
  image.height = png_get_image_height(png, info);
  image.bitDepth = png_get_bit_depth(png, info);
  image.colourType = png_get_color_type(png, info);
  png_colorp palette = nullptr;
  int count = 0;
  // Only images with a PLTE chunk get a palette; for others the palette stays empty and Colour
  // throws.
  if (png_get_PLTE(png, info, &palette, &count) != 0) {
    for (int i = 0; i < count; ++i) {
      image.palette.push_back({palette[i].red, palette[i].green, palette[i].blue});
    }
  }
  png_set_packing(png);  // 1, 2 or 4 bits a pixel become one byte each
  png_read_update_info(png, info);
  // After packing, the row bytes must equal the width, so an 8-bit RGB image 10 pixels wide (30
  // bytes) fails here.
  if (png_get_rowbytes(png, info) != image.width) png_error(png, "not one byte a pixel");
  image.indices.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  for (unsigned y = 0; y < image.height; ++y) {
    png_read_row(png, image.indices.data() + static_cast<std::size_t>(y) * image.width, nullptr);
  }
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image.ok = true;
}

}  // namespace

DecodedPng DecodePng(std::string_view bytes) {
  DecodedPng image;
  // Files shorter than the 8-byte signature, or with a wrong one, never reach libpng.
  if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
    return image;
  }
  Source source{bytes};
  Read(source, image);
  return image;
}

DecodedPng DecodePng(const std::vector<std::uint8_t>& bytes) {
  return DecodePng(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace wellrun::testing
