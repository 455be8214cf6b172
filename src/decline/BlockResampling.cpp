#include "decline/BlockResampling.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

std::uint64_t SeededRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::size_t SeededRandom::Below(std::size_t n) {
  // Numbers from the top part that does not hold a whole n of each remainder
  // are drawn again, so that no remainder is more likely than another.
  const std::uint64_t range = n;
  const std::uint64_t whole = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x = Next();
  while (x >= whole) x = Next();
  return static_cast<std::size_t>(x % range);
}

int BlockLengthFor(std::size_t n) {
  return std::max(1, static_cast<int>(std::lround(std::cbrt(static_cast<double>(n)))));
}

void ResampleInBlocks(const std::vector<double>& residuals, std::size_t count, int blockLength,
                      SeededRandom& random, std::vector<double>& out) {
  const std::size_t n = residuals.size();
  out.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    std::size_t from = random.Below(n);
    for (int k = 0; k < blockLength && filled < count; ++k) {
      out[filled++] = residuals[from];
      if (++from == n) from = 0;
    }
  }
}

}  // namespace wellrun
