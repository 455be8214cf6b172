// Serialises the changes of one file among every copy of the program that
// may save to it at the same time (two terminals, a shared network folder):
// an advisory lock on the file itself, held while one change is made.
#pragma once

#include <sys/stat.h>

#include "files/FileDescriptor.h"
#include "files/HostFile.h"

namespace wellrun {

class FileLock {
 public:
  // How long a copy waits for another to finish its change.
  static constexpr int WaitMs = 5000;

  // Opens the file (flags: O_RDONLY or O_RDWR; it must be a regular file,
  // see RegularFile) and locks it, waiting up to WaitMs while another copy
  // holds it: then Failure{75} saying so. When the name was given to another
  // file while waiting (a new well saved over it), that file is locked
  // instead. A file that does not exist is not locked: Exists() is false.
  FileLock(const HostFile& file, int flags);

  bool Exists() const { return fd_.IsOpen(); }
  int Fd() const { return fd_.Get(); }
  // The locked file's status when it was locked.
  const struct stat& Info() const { return info_; }

 private:
  FileDescriptor fd_;
  struct stat info_ {};
};

}  // namespace wellrun
