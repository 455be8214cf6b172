// Which file on the disk a name stood for at some moment: its device and
// inode. A file replaced under the same name (by a rename) has another
// identity; one appended to in place keeps its own.
#pragma once

#include <sys/stat.h>

namespace wellrun {

struct FileIdentity {
  unsigned long long device = 0;
  unsigned long long inode = 0;

  bool Known() const { return inode != 0; }
  bool operator==(const FileIdentity&) const = default;
};

inline FileIdentity IdentityOf(const struct stat& info) {
  return {static_cast<unsigned long long>(info.st_dev),
          static_cast<unsigned long long>(info.st_ino)};
}

}  // namespace wellrun
