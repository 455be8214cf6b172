// Every chart kept as an image: the frame written as a PNG file when the
// chart waits for its key, so that it can be kept, printed or mailed.
#pragma once

#include <string>

#include "graphics/Graphics.h"

namespace wellrun {

// Where the interactive program keeps the last chart drawn.
inline constexpr const char* ChartImageFileName = "WELLRUN.PNG";

// Writes the frame as a PNG at hostPath: to a new file beside it, flushed,
// then renamed over it, so the path holds either the old image or the whole
// new one. Returns the failure number when it cannot be written (no frame:
// 5; directory missing, not writable, disk full ...), 0 when it was. Never
// throws: a chart whose image cannot be kept is still shown.
int WriteChartImage(const std::string& hostPath, const Graphics& graphics);

}  // namespace wellrun
