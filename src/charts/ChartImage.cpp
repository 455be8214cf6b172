#include "charts/ChartImage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <string_view>

#include "base/Failure.h"
#include "files/HostErrors.h"
#include "files/HostFiles.h"
#include "graphics/PngEncoder.h"

namespace wellrun {

int WriteChartImage(const std::string& hostPath, const Graphics& graphics, int scale) {
  try {
    std::vector<std::uint8_t> enlarged;
    if (scale != 1) enlarged = EncodePng(graphics, scale);
    const std::vector<std::uint8_t>& png = scale == 1 ? PngOf(graphics) : enlarged;
    if (png.empty()) return FailureCode::IllegalFunctionCall;
    return ReplaceFileAtHostPath(
        hostPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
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
