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

std::vector<std::uint8_t> ChartImageBytes(const Graphics& graphics, int scale) {
  return scale == 1 ? PngOf(graphics) : EncodePng(graphics, scale);
}

Failure WriteChartImage(const std::string& hostPath, const Graphics& graphics,
                        const ImageWriting& writing) {
  try {
    const std::vector<std::uint8_t> png = ChartImageBytes(graphics, writing.scale);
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
  // Only a plain image is removed: a directory, a link the user made (to
  // keep the image elsewhere), a pipe or a device keep their place, and the
  // new image goes into or through them.
  if (!S_ISREG(entry.st_mode)) return 0;
  if (::unlink(hostPath.c_str()) != 0 && errno != ENOENT) return FailureForHostError(errno, false);
  return 0;
}

}  // namespace wellrun
