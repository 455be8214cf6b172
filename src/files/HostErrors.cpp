/*
 * Maps errno values to failure codes and to short messages, and builds failures that name the file
 * or, when its directory is missing, the directory. HostFailure and ThrowDirectoryError ask
 * DirectoryMissing only for ENOENT, since only that error leaves open whether the entry or its
 * directory is absent; ThrowHostError just throws HostFailure's result.
 */
#include "files/HostErrors.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "base/Failure.h"
#include "files/HostPath.h"

namespace wellrun {

namespace {

// Also true when the path cannot be statted for any reason or names something other than a
// directory, so a file where a directory should be reads as a missing directory.
bool DirectoryMissing(const std::string& hostDirectory) {
  struct stat info {};
  return ::stat(OpenableDirectory(hostDirectory).c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

// A directory as a failure shows it: the current one has no name of its own.
std::string ShownDirectory(const std::string& shown) {
  return shown.empty() ? std::string("the current directory") : shown;
}

}  // namespace

int FailureForHostError(int hostError, bool directoryMissing) {
  switch (hostError) {
    // The caller decides which of the two codes an absent entry gets; this function never looks at
    // the disk.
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
    case ENODEV:
    case EBUSY:
    case ETXTBSY: return FailureCode::PathFileAccessError;
    case EMFILE:
    case ENFILE: return FailureCode::TooManyFiles;
    case ENOMEM: return FailureCode::OutOfMemory;
    case ENXIO: return FailureCode::DeviceUnavailable;
    // Anything unlisted, EIO included, counts as a device I/O failure.
    default: return FailureCode::DeviceIoError;
  }
}

std::string HostErrorWords(int hostError) {
  switch (hostError) {
    case ENOENT: return "no such file";
    case ENOTDIR: return "a part of the path is not a directory";
    case ELOOP: return "the path loops through links";
    case EACCES:
    case EPERM: return "permission denied";
    case EROFS: return "the disk is read-only";
    case ENOSPC: return "the disk is full";
    case EDQUOT: return "the disk quota is used up";
    case EFBIG: return "the file may not grow any larger";
    case ENAMETOOLONG: return "the name is too long";
    case EISDIR: return "a directory, not a file";
    case EBUSY:
    case ETXTBSY: return "the file is busy";
    case EMFILE:
    case ENFILE: return "too many files are open";
    case ENOMEM: return "out of memory";
    case EIO: return "the disk could not be read or written";
    case EPIPE: return "nothing reads it any more";
    case ENXIO: return "nothing reads from it";
    case ENODEV: return "a device or socket, not a plain file";
    // Unlisted errors fall back to the C library's wording.
    default: return std::strerror(hostError);
  }
}

Failure HostFailure(int hostError, const HostFile& file) {
  // Example: WELLS\WELL7.TXT with ENOENT and no WELLS directory gives PathNotFound, "WELLS\: no
  // such directory"; with the directory present it gives FileNotFound, "WELL7.TXT: no such file".
  if (hostError == ENOENT && DirectoryMissing(file.directory)) {
    return {FailureCode::PathNotFound, ShownDirectory(file.shownDirectory) + ": no such directory"};
  }
  return {FailureForHostError(hostError, false), file.Shown() + ": " + HostErrorWords(hostError)};
}

void ThrowHostError(int hostError, const HostFile& file) { throw HostFailure(hostError, file); }

void ThrowDirectoryError(int hostError, const std::string& hostDirectory,
                         const std::string& shownDirectory) {
  // Unlike HostFailure, the message always names the directory, as the error was met on the
  // directory itself.
  const bool missing = hostError == ENOENT && DirectoryMissing(hostDirectory);
  throw Failure{FailureForHostError(hostError, missing),
                ShownDirectory(shownDirectory) + ": " +
                    (missing ? std::string("no such directory") : HostErrorWords(hostError))};
}

}  // namespace wellrun
