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

Failure WriteChartImage(const std::string& hostPath, const Graphics& graphics,
                        const ImageWriting& writing) {
  try {
    std::vector<std::uint8_t> enlarged;
    if (writing.scale != 1) enlarged = EncodePng(graphics, writing.scale);
    const std::vector<std::uint8_t>& png = writing.scale == 1 ? PngOf(graphics) : enlarged;
    if (png.empty()) return {FailureCode::IllegalFunctionCall, hostPath + ": no picture to keep"};
    return ReplaceFileAtHostPath(
        hostPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()),
        writing.flushed ? Durability::Flushed : Durability::Unflushed);
  } catch (const std::bad_alloc&) {
    return {FailureCode::OutOfMemory, hostPath + ": out of memory"};
  } catch (const Failure& failure) {
    return failure;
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

}  // namespace wellrun
