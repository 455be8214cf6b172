#include "files/AtomicWrite.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "files/FileDescriptor.h"
#include "files/FileSteps.h"
#include "files/HostPath.h"
#include "files/TemporaryFile.h"
#include "files/WriteAll.h"

namespace wellrun {

namespace {

constexpr std::size_t CopyChunk = 64 * 1024;
// How long a named pipe is given to find its reader, and how often it is
// looked at meanwhile.
constexpr int ReaderWaitMs = 1000;
constexpr int ReaderPollMs = 20;

// Gives the temporary file the permissions and owner of the file it
// replaces; the errno of a failure, 0 when done.
int TakeOverAttributes(const TemporaryFile& temporary, const std::string& targetPath) {
  struct stat target {};
  if (::stat(targetPath.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return 0;
  if (::fchmod(temporary.Fd(), target.st_mode & 07777) != 0) return errno;
  if (::fchown(temporary.Fd(), target.st_uid, target.st_gid) != 0) {
    // Only a privileged user may give a file away; the replacing user then owns it.
  }
  return 0;
}

// The common steps around filling the temporary file.
int ReplacingPlainFile(const HostFile& file, const std::function<int(int fd)>& fill,
                       Durability durability) {
  RemoveStaleTemporaryFiles(file.directory);
  TemporaryFile temporary;
  if (const int error = temporary.Create(file.directory)) return error;
  ReachedFileStep(FileStep::TemporaryCreated);
  if (const int error = TakeOverAttributes(temporary, file.path)) return error;
  if (const int error = fill(temporary.Fd())) return error;
  ReachedFileStep(FileStep::TemporaryWritten);
  if (durability == Durability::Flushed && ::fsync(temporary.Fd()) != 0) return errno;
  if (const int error = temporary.Close()) return error;
  ReachedFileStep(FileStep::TemporaryFlushed);
  if (::rename(temporary.Path().c_str(), file.path.c_str()) != 0) return errno;
  temporary.Placed();
  ReachedFileStep(FileStep::Renamed);
  if (durability == Durability::Flushed) FlushDirectory(file.directory);
  return 0;
}

// A named pipe or a character device (a terminal, /dev/null, a printer) is
// written into as it is: renaming a file over it would put a plain file in
// the place of a device. A pipe whose reader is only starting (a program
// started beside this one) is given a second to open it; one that nobody
// reads is then given up (ENXIO), not waited for without end.
int WritingInto(const HostFile& file, const std::function<int(int fd)>& fill) {
  FileDescriptor target;
  for (int waited = 0;; waited += ReaderPollMs) {
    target =
        FileDescriptor(::open(file.path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (target.IsOpen()) break;
    if (errno != ENXIO || waited >= ReaderWaitMs) return errno;
    ::poll(nullptr, 0, ReaderPollMs);
  }
  ::fcntl(target.Get(), F_SETFL, ::fcntl(target.Get(), F_GETFL) & ~O_NONBLOCK);
  if (const int error = fill(target.Get())) return error;
  return target.Close();
}

// What takes the content: a plain file (or nothing yet) is replaced whole;
// a link to a plain file keeps its link, and the file it leads to is
// replaced; a pipe or character device is written into; anything else
// (a directory, a block device, a socket) is refused.
int Replacing(const HostFile& file, const std::function<int(int fd)>& fill,
              Durability durability = Durability::Flushed) {
  struct stat target {};
  if (::stat(file.path.c_str(), &target) != 0) return ReplacingPlainFile(file, fill, durability);
  if (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode)) return WritingInto(file, fill);
  if (S_ISDIR(target.st_mode)) return EISDIR;
  if (!S_ISREG(target.st_mode)) return ENODEV;
  struct stat entry {};
  if (::lstat(file.path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
    return ReplacingPlainFile(file, fill, durability);
  }
  std::unique_ptr<char, decltype(&std::free)> real(::realpath(file.path.c_str(), nullptr),
                                                   &std::free);
  if (!real) return errno;
  HostFile resolved = file;
  resolved.path = real.get();
  resolved.directory = SplitHostPath(resolved.path).directory;
  return ReplacingPlainFile(resolved, fill, durability);
}

}  // namespace

int WriteReplacing(const HostFile& file, std::string_view content, Durability durability) {
  return Replacing(
      file, [content](int fd) { return WriteAll(fd, content.data(), content.size()); }, durability);
}

int CopyReplacing(const HostFile& file, int sourceFd, long long length) {
  return Replacing(file, [sourceFd, length](int fd) {
    std::vector<char> chunk(CopyChunk);
    for (long long at = 0; at < length;) {
      const auto want = static_cast<std::size_t>(
          std::min<long long>(length - at, static_cast<long long>(chunk.size())));
      const ssize_t got = ::pread(sourceFd, chunk.data(), want, static_cast<off_t>(at));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return errno;
      if (got == 0) break;  // the file became shorter: what it holds is copied
      if (const int error = WriteAll(fd, chunk.data(), static_cast<std::size_t>(got))) {
        return error;
      }
      at += got;
    }
    return 0;
  });
}

void FlushDirectory(const std::string& hostDirectory) {
  FileDescriptor directory(
      ::open(OpenableDirectory(hostDirectory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) ::fsync(directory.Get());
}

}  // namespace wellrun
