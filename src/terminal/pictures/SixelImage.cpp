/*
 * Encodes a palette frame as a sixel sequence and shows frames that way. SixelShowImage scales the
 * frame, keeps pixel indexes within the palette, gives libsixel that palette with no diffusion,
 * and collects the output through Append. SixelPictures::Show sizes the pixel box and falls back
 * to character cells when the cell size is unknown or encoding yields nothing.
 */
#include "terminal/pictures/SixelImage.h"

#include <sixel.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "terminal/pictures/CellPictures.h"
#include "terminal/pictures/FrameScaling.h"

namespace wellrun {
namespace {

// The libsixel write callback adds each chunk to the string passed as priv; returning 0 lets the
// encoding go on.
int Append(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return 0;
}

}  // namespace

std::string SixelShowImage(const PaletteImage& frame, PixelSize size) {
  std::string out;
  // An empty result here makes Show draw the frame in character cells instead.
  if (frame.palette.empty() || frame.width <= 0 || frame.height <= 0) return out;
  std::vector<std::uint8_t> pixels;
  ScaleFrame(frame, size, pixels);
  // Pixel values beyond the palette show as its last entry, as in the frame's PNG.
  const auto highest = static_cast<std::uint8_t>(frame.palette.size() - 1);
  for (std::uint8_t& pixel : pixels) pixel = std::min(pixel, highest);

  std::vector<unsigned char> palette;
  palette.reserve(frame.palette.size() * 3);
  for (const Rgb& rgb : frame.palette) palette.insert(palette.end(), {rgb.r, rgb.g, rgb.b});

  sixel_output_t* output = nullptr;
  sixel_dither_t* dither = nullptr;
  // Nothing has been created yet, so there is nothing to release.
  if (SIXEL_FAILED(sixel_output_new(&output, Append, &out, nullptr))) return {};
  sixel_output_set_8bit_availability(output, 0);  // ESC P ... ESC \, never C1 bytes
  sixel_output_set_penetrate_multiplexer(output, 0);
  sixel_output_set_encode_policy(output, SIXEL_ENCODEPOLICY_FAST);
  bool ok =
      SIXEL_SUCCEEDED(sixel_dither_new(&dither, static_cast<int>(frame.palette.size()), nullptr));
  if (ok) {
    sixel_dither_set_palette(dither, palette.data());
    sixel_dither_set_pixelformat(dither, SIXEL_PIXELFORMAT_PAL8);
    sixel_dither_set_diffusion_type(dither, SIXEL_DIFFUSE_NONE);
    ok = SIXEL_SUCCEEDED(sixel_encode(pixels.data(), std::max(size.width, 1),
                                      std::max(size.height, 1), 8, dither, output));
  }
  if (dither != nullptr) sixel_dither_unref(dither);
  sixel_output_unref(output);
  // Output appended before a failure is dropped, so the caller gets a whole image or nothing.
  if (!ok) out.clear();
  return out;
}

FrameOnTerminal SixelPictures::Show(const PaletteImage& frame, std::span<const std::uint8_t>,
                                    const Screen& text, TerminalArea area) const {
  if (!area.KnownCells()) return FrameInCells(frame, text, area);
  int width = area.cols * area.cellWidth;
  // Example: 80 × 25 cells of 10 × 20 pixels give 800 × 480, with the last row left out.
  int height = (area.rows - 1) * area.cellHeight;
  if (maxWidth_ > 0) width = std::min(width, maxWidth_);
  if (maxHeight_ > 0) height = std::min(height, maxHeight_);
  std::string picture = SixelShowImage(frame, FitDisplayShape(width, height));
  if (picture.empty()) return FrameInCells(frame, text, area);
  return {std::move(picture), {}};
}

}  // namespace wellrun
