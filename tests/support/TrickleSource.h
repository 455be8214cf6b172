// A source that hands out its bytes a few at a time, so that items and line
// ends fall across the pieces a file is read in.
#pragma once

#include <algorithm>
#include <string_view>

#include "base/ByteSource.h"

namespace wellrun::testing {

class TrickleSource : public ByteSource {
 public:
  TrickleSource(std::string_view bytes, std::size_t piece) : rest_(bytes), piece_(piece) {}
  std::size_t Read(char* into, std::size_t size) override {
    const std::size_t count = std::min({size, piece_, rest_.size()});
    std::copy_n(rest_.data(), count, into);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
  std::size_t piece_;
};

}  // namespace wellrun::testing
