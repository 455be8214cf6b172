/*
 * Fills the two axes that PixelMapping::X and Y evaluate, with one constructor for plain pixel
 * offsets and one for a world window.
 */
#include "graphics/PixelMapping.h"

namespace wellrun {

// Span and extent both 1 make each axis return the viewport's left or top plus the coordinate
// unchanged.
PixelMapping::PixelMapping(const PixelRect& viewport)
    : x_{static_cast<double>(viewport.left), 0.0, 1.0, 1.0},
      y_{static_cast<double>(viewport.top), 0.0, 1.0, 1.0} {}

// For example, x1 = 0, x2 = 10, left = 0 and right = 100 map x = 5 to 0 + 5 * 100 / 10 = 50.
PixelMapping::PixelMapping(const PixelRect& viewport, const WorldWindow& window)
    : x_{static_cast<double>(viewport.left), static_cast<double>(window.x1),
         static_cast<double>(viewport.right - viewport.left),
         static_cast<double>(window.x2) - static_cast<double>(window.x1)},
      y_{static_cast<double>(viewport.bottom), static_cast<double>(window.y1),
         -static_cast<double>(viewport.bottom - viewport.top),
         static_cast<double>(window.y2) - static_cast<double>(window.y1)} {}

}  // namespace wellrun
