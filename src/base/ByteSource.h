// Where a reader takes its bytes from, a piece at a time: a file read while
// it is parsed, or bytes already in memory.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace wellrun {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  // Copies up to size bytes into `into` and returns how many; 0 only at the
  // end. A source that cannot be read throws its Failure.
  virtual std::size_t Read(char* into, std::size_t size) = 0;
};

// The bytes of a text in memory, which must outlive the source.
class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::string_view bytes) : rest_(bytes) {}
  std::size_t Read(char* into, std::size_t size) override {
    const std::size_t count = std::min(size, rest_.size());
    std::copy_n(rest_.data(), count, into);
    rest_.remove_prefix(count);
    return count;
  }

 private:
  std::string_view rest_;
};

}  // namespace wellrun
