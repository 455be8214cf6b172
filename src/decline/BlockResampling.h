// Residuals resampled in blocks (a circular moving-block bootstrap): blocks of
// neighbouring residuals, each starting at a random place and running on past
// the end to the beginning, laid one after another, so that the runs of one
// sign a fit leaves are kept in each resampled history.
#pragma once

#include <cstdint>
#include <vector>

namespace wellrun {

// A small random generator (splitmix64) that gives the same numbers from the
// same seed on every machine and library.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  // A whole number from 0 to n - 1 (n at least 1), every one as likely.
  std::size_t Below(std::size_t n);

 private:
  std::uint64_t state_;
};

// The block length for residuals in their order: about the cube root of
// their number, longer where neighbours are alike (lag-one correlation r:
// (3n/2)^(1/3) (2r / (1 - r^2))^(2/3), the length that serves the spread of
// their mean best), at most a third of them.
int BlockLengthFor(const std::vector<double>& residuals);

// `out` made `count` long from blocks of `blockLength` of the residuals.
void ResampleInBlocks(const std::vector<double>& residuals, std::size_t count, int blockLength,
                      SeededRandom& random, std::vector<double>& out);

}  // namespace wellrun
