// Every chart kept as an image: the frame written as a PNG file when the
// chart waits for its key, so that it can be kept, printed or mailed.
#pragma once

#include <string>

#include "graphics/Graphics.h"

namespace wellrun {

// Where the interactive program keeps the last chart drawn.
inline constexpr const char* ChartImageFileName = "WELLRUN.PNG";

// How an image is written.
struct ImageWriting {
  int scale = 1;  // each pixel enlarged to scale x scale pixels
  // Flushed to the disk before it takes the path's place. A batch of charts
  // leaves this off: a chart is drawn again faster than it is flushed, and
  // the image still appears whole or not at all.
  bool flushed = true;
};

// Writes the frame as a PNG at hostPath: to a new file beside it, then
// renamed over it, so the path holds either the old image or the whole new
// one. Returns the failure number when it cannot be written (no frame: 5;
// directory missing, not writable, disk full ...), 0 when it was. Never
// throws: a chart whose image cannot be kept is still shown.
int WriteChartImage(const std::string& hostPath, const Graphics& graphics,
                    const ImageWriting& writing = {});

// Removes the image at hostPath before a new chart is drawn, so that a chart
// that fails, or whose image cannot be written, never leaves the image of an
// earlier chart in its place. A directory of that name is left alone. Returns
// the failure number when a file there could not be removed, else 0 (also
// when there was none).
int RemoveChartImage(const std::string& hostPath);

// What a failure number of WriteChartImage means, in a few words.
const char* ChartImageFailureWords(int failure);

}  // namespace wellrun
