// Writing a whole buffer to a host file descriptor, however many calls the
// host needs for it. Uses nothing but write(2), so it may run in a signal
// handler.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace wellrun {

// Writes all bytes, retrying after interruptions and partial writes. Returns
// the errno of a write that cannot go on (ENOSPC when the host takes no more
// bytes without saying why), 0 when everything was written.
[[nodiscard]] inline int WriteAll(int fd, const void* data, std::size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (written == 0) return ENOSPC;
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return 0;
}

}  // namespace wellrun
