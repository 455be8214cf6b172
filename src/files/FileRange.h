// Reading and writing a range of bytes at a position of an open file,
// however many calls the host needs for it (pread and pwrite, so the file's
// own position is never moved).
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// The bytes of the file from `from` to `to` into `bytes` (fewer when the
// file ends sooner). The errno of a read that cannot go on, 0 otherwise.
int ReadRange(int fd, long long from, long long to, std::string& bytes);

// Writes bytes at an offset, retrying after partial writes. The errno of a
// write that cannot go on (ENOSPC when the host takes no more bytes without
// saying why), 0 when everything was written.
int WriteRange(int fd, std::string_view bytes, long long at);

}  // namespace wellrun
