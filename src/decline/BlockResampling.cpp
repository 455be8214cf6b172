/*
 * Gives reproducible pseudo-random numbers from a seed, picks a block length from how alike
 * neighbouring residuals are, and fills an output series with wrapped blocks of residuals drawn
 * with that generator. The generator's state is shared by every draw, so the same seed and the
 * same order of calls give the same resampled series.
 */
#include "decline/BlockResampling.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

std::uint64_t SeededRandom::Next() {
  // The state moves on by the same constant at every call and the output is a mix of the new state
  // alone, so the sequence depends only on the seed and the number of calls so far.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::size_t SeededRandom::Below(std::size_t n) {
  // Numbers from the top part that does not hold a whole n of each remainder
  // are drawn again, so that no remainder is more likely than another.
  const std::uint64_t range = n;
  // `whole` is the largest multiple of n that does not exceed UINT64_MAX; for n = 10, UINT64_MAX %
  // 10 is 5, so the five values from `whole` upward are redrawn.
  const std::uint64_t whole = UINT64_MAX - UINT64_MAX % range;
  std::uint64_t x = Next();
  while (x >= whole) x = Next();
  return static_cast<std::size_t>(x % range);
}

int BlockLengthFor(const std::vector<double>& residuals) {
  const double n = static_cast<double>(residuals.size());
  double length = std::cbrt(n);
  double mean = 0;
  for (double residual : residuals) mean += residual;
  mean /= std::max(n, 1.0);
  double lagged = 0, squares = 0;
  for (std::size_t i = 0; i < residuals.size(); ++i) {
    const double d = residuals[i] - mean;
    squares += d * d;
    if (i > 0) lagged += d * (residuals[i - 1] - mean);
  }
  // A negative lag-one correlation counts as 0 and r stays at most 0.95, so 1 - r^2 never reaches
  // 0; for 27 residuals, r = 0 gives length 3 and r = 0.5 gives about 4.2, rounded to 4.
  const double r = squares > 0 ? std::clamp(lagged / squares, 0.0, 0.95) : 0;
  length = std::max(length, std::cbrt(1.5 * n) * std::pow(2 * r / (1 - r * r), 2.0 / 3));
  // The cap is a third of the residuals but at least 1, so five residuals or fewer always give
  // blocks of 1.
  return std::clamp(static_cast<int>(std::lround(length)), 1, std::max(1, static_cast<int>(n / 3)));
}

void ResampleInBlocks(const std::vector<double>& residuals, std::size_t count, int blockLength,
                      SeededRandom& random, std::vector<double>& out) {
  const std::size_t n = residuals.size();
  out.resize(count);
  std::size_t filled = 0;
  while (filled < count) {
    // Each block may start at any residual; the last block is cut short once `count` values are
    // written.
    std::size_t from = random.Below(n);
    for (int k = 0; k < blockLength && filled < count; ++k) {
      out[filled++] = residuals[from];
      if (++from == n) from = 0;
    }
  }
}

}  // namespace wellrun
