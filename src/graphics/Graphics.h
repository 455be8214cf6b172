// The graphics surface of the console: a palette-indexed framebuffer for the
// CGA, EGA and VGA modes, with viewport, world window, styled lines and text
// drawn in 8 x 8 character cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "graphics/PixelMapping.h"

namespace wellrun {

enum class ScreenMode { Text, Cga, Ega, Vga };

struct Rgb {
  std::uint8_t r, g, b;
};

// The 16 colours of the PC (0 black, 1 blue ... 14 yellow, 15 white): the
// text screen's colours and the default palette of the 16-colour modes.
inline constexpr std::array<Rgb, 16> PcPalette = {{{0x00, 0x00, 0x00},
                                                   {0x00, 0x00, 0xAA},
                                                   {0x00, 0xAA, 0x00},
                                                   {0x00, 0xAA, 0xAA},
                                                   {0xAA, 0x00, 0x00},
                                                   {0xAA, 0x00, 0xAA},
                                                   {0xAA, 0x55, 0x00},
                                                   {0xAA, 0xAA, 0xAA},
                                                   {0x55, 0x55, 0x55},
                                                   {0x55, 0x55, 0xFF},
                                                   {0x55, 0xFF, 0x55},
                                                   {0x55, 0xFF, 0xFF},
                                                   {0xFF, 0x55, 0x55},
                                                   {0xFF, 0x55, 0xFF},
                                                   {0xFF, 0xFF, 0x55},
                                                   {0xFF, 0xFF, 0xFF}}};

class Graphics {
 public:
  // Sets a mode: clears the frame, removes viewport and world window.
  void SetMode(ScreenMode mode);
  ScreenMode Mode() const { return mode_; }
  bool IsGraphics() const { return mode_ != ScreenMode::Text; }

  int Width() const { return width_; }  // pixels
  int Height() const { return height_; }
  int MaxColour() const;  // 3 or 15
  // The mode's palette: 4 entries for CGA, 16 for EGA and VGA.
  const std::vector<Rgb>& Palette() const;

  std::uint8_t Pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
  }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  // Clears the viewport (to colour 0) when one is set, else the whole frame.
  void Clear();
  // Viewport (x1, y1)-(x2, y2), corners inclusive and put in order; failure 5
  // for no width or height (x1 == x2 or y1 == y2) or a corner beyond the frame.
  // A fill colour fills it; a border colour draws the one-pixel rectangle just
  // outside it. Lines are clipped to it from now on. A world window that is set
  // stays set and spans the new viewport.
  void SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                   std::optional<int> border);
  // World window, y growing upward: (x1, y1) at the viewport's bottom-left
  // pixel, (x2, y2) at its top-right one; corners put in order. Failure 5 for
  // equal x or equal y, or a corner that is not a finite number.
  void SetWindow(float x1, float y1, float x2, float y2);
  // A line between world points (pixel offsets from the viewport's top-left
  // when no window is set), styled by the 16-bit mask, clipped to the viewport
  // (or the frame). Which pixels: see LineStepper. Nothing in the text mode.
  void Line(float x1, float y1, float x2, float y2, int colour, std::uint16_t mask);
  // Paints the 8 x 8 character cell at text row and column (1-based) with a
  // code-page-437 glyph: glyph pixels in fg, the others in bg. Not clipped to
  // the viewport; a cell not wholly inside the frame is left out.
  void DrawCell(int row, int col, std::uint8_t ch, int fg, int bg);

  const std::optional<PixelRect>& Viewport() const { return viewport_; }
  const std::optional<WorldWindow>& Window() const { return window_; }

  // Changes with every drawing call, so that a frontend can skip a frame it
  // has already shown. Unique over all surfaces of the process: equal
  // versions mean the same picture.
  std::uint64_t Version() const {
    if (changed_) {
      version_ = NextVersion();
      changed_ = false;
    }
    return version_;
  }

 private:
  ScreenMode mode_ = ScreenMode::Text;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
  // A new version is drawn when one is asked for after a change, not at
  // every line: a chart of ten thousand segments takes one.
  mutable std::uint64_t version_ = 0;
  mutable bool changed_ = false;
  static std::uint64_t NextVersion();
  std::optional<PixelRect> viewport_;
  std::optional<WorldWindow> window_;
  // The mapping of world points for the present viewport and window, made
  // once when either changes rather than for every line.
  PixelMapping mapping_{PixelRect{}};
  void UpdateMapping();

  std::uint8_t Colour(int colour) const;  // clamped to 0..MaxColour()
  PixelRect WholeScreen() const;
  PixelRect ClipRect() const;  // the viewport, else the frame
  // Fills the part of the rectangle that lies in the frame.
  void Fill(const PixelRect& rect, std::uint8_t colour);
};

}  // namespace wellrun
