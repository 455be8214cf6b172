#include "charts/ChartImage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <new>
#include <string_view>

#include "base/Failure.h"
#include "files/HostErrors.h"
#include "files/HostFiles.h"
#include "files/TemporaryFile.h"
#include "files/WriteAll.h"
#include "graphics/PngEncoder.h"

namespace wellrun {

namespace {

// The bytes written beside the path and renamed over it, without flushing
// them first. The errno of a failure (no temporary file left), 0 when done.
int WriteUnflushed(const std::string& hostPath, std::string_view bytes) {
  const std::size_t slash = hostPath.rfind('/');
  TemporaryFile temporary;
  if (const int error = temporary.Create(
          slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1))) {
    return error;
  }
  if (const int error = WriteAll(temporary.Fd(), bytes.data(), bytes.size())) return error;
  if (const int error = temporary.Close()) return error;
  if (::rename(temporary.Path().c_str(), hostPath.c_str()) != 0) return errno;
  temporary.Placed();
  return 0;
}

}  // namespace

int WriteChartImage(const std::string& hostPath, const Graphics& graphics,
                    const ImageWriting& writing) {
  try {
    std::vector<std::uint8_t> enlarged;
    if (writing.scale != 1) enlarged = EncodePng(graphics, writing.scale);
    const std::vector<std::uint8_t>& png = writing.scale == 1 ? PngOf(graphics) : enlarged;
    if (png.empty()) return FailureCode::IllegalFunctionCall;
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (writing.flushed) return ReplaceFileAtHostPath(hostPath, bytes);
    const int error = WriteUnflushed(hostPath, bytes);
    return error == 0 ? 0 : FailureForHostError(error, false);
  } catch (const std::bad_alloc&) {
    return FailureCode::OutOfMemory;
  } catch (const Failure& failure) {
    return failure.code;
  }
}

int RemoveChartImage(const std::string& hostPath) {
  struct stat entry {};
  if (::lstat(hostPath.c_str(), &entry) != 0) {
    return errno == ENOENT ? 0 : FailureForHostError(errno, false);
  }
  if (S_ISDIR(entry.st_mode)) return 0;
  if (::unlink(hostPath.c_str()) != 0 && errno != ENOENT) return FailureForHostError(errno, false);
  return 0;
}

const char* ChartImageFailureWords(int failure) {
  switch (failure) {
    case FailureCode::IllegalFunctionCall: return "no picture to keep";
    case FailureCode::OutOfMemory: return "out of memory";
    case FailureCode::FileNotFound:
    case FailureCode::PathNotFound: return "no such directory";
    case FailureCode::BadFileName: return "bad file name";
    case FailureCode::PermissionDenied: return "permission denied";
    case FailureCode::DiskFull: return "the disk is full";
    case FailureCode::PathFileAccessError: return "the name is taken by a directory";
    case FailureCode::TooManyFiles: return "too many files are open";
    default: return "the disk could not be written";
  }
}

}  // namespace wellrun
