/*
 * Opens a host file without blocking on a pipe or device, then checks with fstat on the open
 * descriptor that it is a regular file. Only after that check is blocking turned back on, so the
 * caller gets the descriptor and the file's status together.
 */
#include "files/RegularFile.h"

#include <cerrno>
#include <string>

#include "base/Failure.h"
#include "files/HostErrors.h"

namespace wellrun {

namespace {

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a plain file";
}

}  // namespace

FileDescriptor OpenRegularFile(const HostFile& file, int flags, struct stat& info) {
  FileDescriptor fd(::open(file.path.c_str(), flags | O_NONBLOCK | O_CLOEXEC));
  if (!fd.IsOpen()) ThrowHostError(errno, file);
  if (::fstat(fd.Get(), &info) != 0) ThrowHostError(errno, file);
  // The kind is taken from the descriptor already open, so it is the kind of the file that was
  // actually opened; KindOf puts it into the failure.
  if (!S_ISREG(info.st_mode)) {
    throw Failure{FailureCode::PathFileAccessError,
                  file.Shown() + ": " + KindOf(info.st_mode) + ", not a file of readings"};
  }
  // Regular files never block; reads and writes go on as usual.
  ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace wellrun
