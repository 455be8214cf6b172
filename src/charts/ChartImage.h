// Every chart kept as an image: the frame written as a PNG file when the
// chart waits for its key, so that it can be kept, printed or mailed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "graphics/Graphics.h"

namespace wellrun {

// Where the interactive program keeps the last chart drawn.
inline constexpr const char* ChartImageFileName = "WELLRUN.PNG";

// How an image is written.
struct ImageWriting {
  int scale = 1;  // each pixel enlarged to scale x scale pixels
  // Flushed to the disk before it takes the path's place (see Durability);
  // a batch of charts leaves this off.
  bool flushed = true;
};

// The frame as the bytes of a PNG file, each pixel scale x scale; empty when
// no graphics mode is shown.
std::vector<std::uint8_t> ChartImageBytes(const Graphics& graphics, int scale);

// Writes the frame as a PNG at hostPath: to a new file beside it, then
// renamed over it, so the path holds either the old image or the whole new
// one. Returns the failure when it cannot be written, with its detail (no
// frame: 5; directory missing, not writable, disk full ...), code 0 when it
// was. Never throws: a chart whose image cannot be kept is still shown.
Failure WriteChartImage(const std::string& hostPath, const Graphics& graphics,
                        const ImageWriting& writing = {});

// Removes the image at hostPath before a new chart is drawn, so that a chart
// that fails, or whose image cannot be written, never leaves the image of an
// earlier chart in its place. Anything but a plain file of that name (a
// directory, a link, a pipe, a device) is left alone. Returns
// the failure number when a file there could not be removed, else 0 (also
// when there was none).
int RemoveChartImage(const std::string& hostPath);

}  // namespace wellrun
