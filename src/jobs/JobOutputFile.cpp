/*
 * Picks how to write a job's output by what stat finds at the path. A missing path or a regular
 * file goes to ReplaceFileAtHostPath, and a FIFO or character device is opened and written in
 * place. A directory fails with EISDIR and anything else with EINVAL.
 */
#include "jobs/JobOutputFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <memory>

#include "files/FileDescriptor.h"
#include "files/HostErrors.h"
#include "files/HostFile.h"
#include "files/HostFiles.h"
#include "files/WriteAll.h"

namespace wellrun {

Failure WriteJobOutput(const std::string& path, std::string_view content) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    // Only a missing path is created; any other stat error is returned as it is.
    if (errno != ENOENT) return HostFailure(errno, HostFileAt(path));
    return ReplaceFileAtHostPath(path, content);
  }
  if (S_ISREG(info.st_mode)) {
    // Through a link, the file it names is replaced, not the link.
    const std::unique_ptr<char, decltype(&::free)> real(::realpath(path.c_str(), nullptr), ::free);
    return ReplaceFileAtHostPath(real ? std::string(real.get()) : path, content);
  }
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
    if (!fd.IsOpen()) return HostFailure(errno, HostFileAt(path));
    int error = WriteAll(fd.Get(), content.data(), content.size());
    // The close error is kept only when the write succeeded, so the first error is the one
    // reported.
    if (const int closing = fd.Close(); error == 0) error = closing;
    return error == 0 ? Failure{} : HostFailure(error, HostFileAt(path));
  }
  return HostFailure(S_ISDIR(info.st_mode) ? EISDIR : EINVAL, HostFileAt(path));
}

}  // namespace wellrun
