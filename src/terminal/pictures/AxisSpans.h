// Spreading one axis onto another of a different length: for each of count
// positions, the range of the other axis's positions it covers, at least
// one. Used both to scale a frame to the terminal's pixels and to place
// frame pixels in braille dots.
#pragma once

#include <algorithm>
#include <vector>

namespace wellrun {

struct AxisSpan {
  int first;  // [first, last) on the other axis
  int last;
};

inline std::vector<AxisSpan> AxisSpans(int count, int extent) {
  std::vector<AxisSpan> spans(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const int first = static_cast<int>(static_cast<long long>(i) * extent / count);
    const int last = static_cast<int>(static_cast<long long>(i + 1) * extent / count);
    spans[static_cast<std::size_t>(i)] = {first, std::max(first + 1, last)};
  }
  return spans;
}

}  // namespace wellrun
