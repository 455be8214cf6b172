#include "terminal/pictures/PaletteImage.h"

#include <array>

namespace wellrun {

PaletteImage CopySurface(const Graphics& graphics) {
  PaletteImage frame;
  frame.width = graphics.Width();
  frame.height = graphics.Height();
  frame.palette = graphics.Palette();
  frame.pixels = graphics.Pixels();
  const std::optional<PixelRect>& viewport = graphics.Viewport();
  if (viewport && viewport->left >= 0 && viewport->top >= 0 && viewport->right < frame.width &&
      viewport->bottom < frame.height) {
    frame.viewport = viewport;
    // The fill is not kept by the surface; what covers most of the viewport
    // is its paper (curves and grid lines are thin).
    std::array<std::size_t, 256> counts{};
    for (int y = viewport->top; y <= viewport->bottom; ++y) {
      const std::uint8_t* row =
          frame.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width);
      for (int x = viewport->left; x <= viewport->right; ++x) ++counts[row[x]];
    }
    frame.viewportPaper =
        static_cast<std::uint8_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  }
  return frame;
}

}  // namespace wellrun
