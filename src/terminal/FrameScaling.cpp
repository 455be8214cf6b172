#include "terminal/FrameScaling.h"

#include <algorithm>

namespace wellrun {
namespace {

// The frame pixels [first, last) that output pixel i of n covers along an
// axis of length pixels: at least the one it falls on.
struct Span {
  int first;
  int last;
};

std::vector<Span> Spans(int n, int length) {
  std::vector<Span> spans(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int first = static_cast<int>(static_cast<long long>(i) * length / n);
    const int last = static_cast<int>(static_cast<long long>(i + 1) * length / n);
    spans[static_cast<std::size_t>(i)] = {first, std::max(first + 1, last)};
  }
  return spans;
}

}  // namespace

void ScaleFrame(const PixelFrame& frame, PixelSize size, std::vector<std::uint8_t>& out) {
  const int width = std::max(size.width, 1);
  const int height = std::max(size.height, 1);
  out.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (frame.width <= 0 || frame.height <= 0) {
    std::fill(out.begin(), out.end(), std::uint8_t{0});
    return;
  }
  const std::vector<Span> columns = Spans(width, frame.width);
  const std::vector<Span> rows = Spans(height, frame.height);
  std::uint8_t* target = out.data();
  for (const Span& row : rows) {
    const bool oneRow = row.last - row.first == 1;
    for (const Span& column : columns) {
      std::uint8_t colour = frame.At(column.first, row.first);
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
