// The graphics surface of the console: a palette-indexed framebuffer for the
// CGA, EGA and VGA modes, with viewport, world window, styled lines and text
// drawn in 8 x 8 character cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace wellrun {

enum class ScreenMode { Text, Cga, Ega, Vga };

struct Rgb {
  std::uint8_t r, g, b;
};

class Graphics {
 public:
  // Sets a mode: clears the frame, removes viewport and world window.
  void SetMode(ScreenMode mode);
  ScreenMode Mode() const { return mode_; }
  bool IsGraphics() const { return mode_ != ScreenMode::Text; }

  int Width() const { return width_; }    // pixels
  int Height() const { return height_; }
  int MaxColour() const;                   // 3 or 15
  // The mode's palette: 4 entries for CGA, 16 for EGA and VGA.
  const std::vector<Rgb>& Palette() const;

  std::uint8_t Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  // Clears the viewport when one is set, else the whole frame.
  void Clear();
  // Viewport (x1, y1)-(x2, y2), corners inclusive and put in order; failure 5
  // for no width or height or a corner beyond the frame.
  void SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                   std::optional<int> border);
  // World window, y growing upward; failure 5 for equal x or equal y.
  void SetWindow(float x1, float y1, float x2, float y2);
  // A line between world points, styled by the 16-bit mask, clipped to the viewport.
  void Line(float x1, float y1, float x2, float y2, int colour, std::uint16_t mask);
  // Paints the 8 x 8 character cell at text row and column (1-based) with a
  // code-page-437 glyph.
  void DrawCell(int row, int col, std::uint8_t ch, int fg, int bg);

  std::uint64_t Version() const { return version_; }

 private:
  ScreenMode mode_ = ScreenMode::Text;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 0;
  // viewport and window state: to be filled in by the implementation
};

}  // namespace wellrun
