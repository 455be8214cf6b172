/*
 * Loops pread and pwrite until the whole range is moved, retrying on EINTR and advancing the
 * offset by each partial count; errors come back as an errno rather than thrown.
 */
#include "files/FileRange.h"

#include <unistd.h>

#include <cerrno>

namespace wellrun {

int ReadRange(int fd, long long from, long long to, std::string& bytes) {
  // A `to` at or below `from` gives an empty range; the buffer is cut back to what was read when
  // the file ends first.
  bytes.assign(static_cast<std::size_t>(to > from ? to - from : 0), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + have, bytes.size() - have,
                                static_cast<off_t>(from) + static_cast<off_t>(have));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return 0;
}

int WriteRange(int fd, std::string_view bytes, long long at) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    // A write of zero bytes would never progress, so it ends the loop as ENOSPC.
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  return 0;
}

}  // namespace wellrun
