#include "files/HostErrors.h"

#include <sys/stat.h>

#include <cerrno>

#include "base/Failure.h"
#include "files/HostPath.h"

namespace wellrun {

int FailureForHostError(int hostError, bool directoryMissing) {
  switch (hostError) {
    case ENOENT: return directoryMissing ? FailureCode::PathNotFound : FailureCode::FileNotFound;
    case ENOTDIR:
    case ELOOP:  // a loop of links: the path leads nowhere
      return FailureCode::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return FailureCode::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // the file may not grow any further
      return FailureCode::DiskFull;
    case ENAMETOOLONG:
    case EINVAL: return FailureCode::BadFileName;
    case EISDIR:
    case EBUSY:
    case ETXTBSY: return FailureCode::PathFileAccessError;
    case EMFILE:
    case ENFILE: return FailureCode::TooManyFiles;
    case ENOMEM: return FailureCode::OutOfMemory;
    default: return FailureCode::DeviceIoError;
  }
}

void ThrowHostError(int hostError, const std::string& hostDirectory) {
  bool directoryMissing = false;
  if (hostError == ENOENT) {
    struct stat info {};
    directoryMissing =
        ::stat(OpenableDirectory(hostDirectory).c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
  }
  throw Failure{FailureForHostError(hostError, directoryMissing)};
}

}  // namespace wellrun
