#include "files/FileLock.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "base/Failure.h"
#include "files/FileSteps.h"
#include "files/HostErrors.h"
#include "files/RegularFile.h"

namespace wellrun {

namespace {

constexpr int RetryMs = 20;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

FileLock::FileLock(const HostFile& file, int flags) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(WaitMs);
  for (;;) {
    struct stat named {};
    if (::lstat(file.path.c_str(), &named) != 0) {
      if (errno == ENOENT) return;  // nothing to lock yet
      ThrowHostError(errno, file);
    }
    FileDescriptor fd = OpenRegularFile(file, flags, info_);
    bool locked = false;
    bool told = false;
    while (!(locked = ::flock(fd.Get(), LOCK_EX | LOCK_NB) == 0) &&
           (errno == EWOULDBLOCK || errno == EINTR) &&
           std::chrono::steady_clock::now() < deadline) {
      if (!told) {
        told = true;
        ReachedFileStep(FileStep::WaitingForLock);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(RetryMs));
    }
    if (!locked) {
      if (errno != EWOULDBLOCK && errno != EINTR) {
        // A file system without locks: the change goes on unserialised.
        fd_ = std::move(fd);
        return;
      }
      throw Failure{FailureCode::PathFileAccessError,
                    file.Shown() + ": another copy of the program is saving to it; try again"};
    }
    // The file may have grown while this copy waited (another copy's rows):
    // its status is taken again under the lock. And the name may have been
    // given to a new file meanwhile, which is then locked instead.
    if (::fstat(fd.Get(), &info_) != 0) ThrowHostError(errno, file);
    struct stat now {};
    if (::stat(file.path.c_str(), &now) == 0 && SameFile(now, info_)) {
      fd_ = std::move(fd);
      return;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      throw Failure{FailureCode::PathFileAccessError,
                    file.Shown() + ": another copy of the program keeps replacing it; try again"};
    }
  }
}

}  // namespace wellrun
