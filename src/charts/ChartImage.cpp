#include "charts/ChartImage.h"

#include <new>
#include <string_view>

#include "base/Failure.h"
#include "files/HostFiles.h"
#include "graphics/PngEncoder.h"

namespace wellrun {

int WriteChartImage(const std::string& hostPath, const Graphics& graphics) {
  try {
    const std::vector<std::uint8_t>& png = PngOf(graphics);
    if (png.empty()) return FailureCode::IllegalFunctionCall;
    return ReplaceFileAtHostPath(
        hostPath, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const std::bad_alloc&) {
    return FailureCode::OutOfMemory;
  } catch (const Failure& failure) {
    return failure.code;
  }
}

}  // namespace wellrun
