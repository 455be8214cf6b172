/*
 * Resizes a frame into a flat row-by-row buffer of palette indices. Each output pixel gets a span
 * of frame pixels from AxisSpans. A span of a single pixel is copied as it stands; a wider span
 * takes its first pixel, row by row, that differs from the paper under it, or its first pixel when
 * all of it is paper.
 */
#include "terminal/pictures/FrameScaling.h"

#include <algorithm>

#include "terminal/pictures/AxisSpans.h"

namespace wellrun {

void ScaleFrame(const PaletteImage& frame, PixelSize size, std::vector<std::uint8_t>& out) {
  // A zero or negative size still gives a buffer of at least 1 x 1.
  const int width = std::max(size.width, 1);
  const int height = std::max(size.height, 1);
  out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // An empty frame gives an output of colour 0 only.
  if (frame.width <= 0 || frame.height <= 0) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return;
  }
  // The frame pixels each output pixel covers: at least the one it falls on.
  const std::vector<AxisSpan> columns = AxisSpans(width, frame.width);
  const std::vector<AxisSpan> rows = AxisSpans(height, frame.height);
  std::uint8_t* target = out.data();
  for (const AxisSpan& row : rows) {
    const bool oneRow = row.last - row.first == 1;
    for (const AxisSpan& column : columns) {
      std::uint8_t colour = frame.At(column.first, row.first);
      // Only a span of one pixel each way skips the scan, keeping its pixel even when that is
      // paper.
      if (!oneRow || column.last - column.first > 1) {
        // Several frame pixels in one: the first that is not paper.
        bool found = colour != frame.Paper(column.first, row.first);
        for (int y = row.first; y < row.last && !found; ++y) {
          for (int x = column.first; x < column.last && !found; ++x) {
            const std::uint8_t pixel = frame.At(x, y);
            if (pixel != frame.Paper(x, y)) {
              colour = pixel;
              found = true;
            }
          }
        }
      }
      *target++ = colour;
    }
  }
}

}  // namespace wellrun
