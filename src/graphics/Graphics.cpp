#include "graphics/Graphics.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <utility>

#include "base/Failure.h"
#include "graphics/Font8x8.h"
#include "graphics/LineStepper.h"

namespace wellrun {

namespace {

constexpr int CellPixels = 8;  // character cells are 8 x 8 pixels

const std::vector<Rgb>& SixteenColours() {
  static const std::vector<Rgb> palette = {
      {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
      {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
      {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
      {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF}};
  return palette;
}

// The four-colour mode's default palette: black, light cyan, light magenta, white.
const std::vector<Rgb>& FourColours() {
  static const std::vector<Rgb> palette = {
      {0x00, 0x00, 0x00}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}};
  return palette;
}

// An argument outside what the surface can do: failure 5.
// Versions are drawn from one counter for every surface, so a version
// names one picture of one surface, whichever surface it is.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

void RefuseArgument() { throw Failure{FailureCode::IllegalFunctionCall}; }

}  // namespace

void Graphics::SetMode(ScreenMode mode) {
  mode_ = mode;
  switch (mode) {
    case ScreenMode::Text:
      width_ = 0;
      height_ = 0;
      break;
    case ScreenMode::Cga:
      width_ = 320;
      height_ = 200;
      break;
    case ScreenMode::Ega:
      width_ = 640;
      height_ = 350;
      break;
    case ScreenMode::Vga:
      width_ = 640;
      height_ = 480;
      break;
  }
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  viewport_.reset();
  window_.reset();
  version_ = NextVersion();
}

int Graphics::MaxColour() const { return mode_ == ScreenMode::Cga ? 3 : 15; }

const std::vector<Rgb>& Graphics::Palette() const {
  return mode_ == ScreenMode::Cga ? FourColours() : SixteenColours();
}

std::uint8_t Graphics::Colour(int colour) const {
  return static_cast<std::uint8_t>(std::clamp(colour, 0, MaxColour()));
}

PixelRect Graphics::WholeScreen() const { return PixelRect{0, 0, width_ - 1, height_ - 1}; }

PixelRect Graphics::ClipRect() const { return viewport_ ? *viewport_ : WholeScreen(); }

void Graphics::Fill(const PixelRect& rect, std::uint8_t colour) {
  const int left = std::max(rect.left, 0);
  const int right = std::min(rect.right, width_ - 1);
  const int top = std::max(rect.top, 0);
  const int bottom = std::min(rect.bottom, height_ - 1);
  if (left > right || top > bottom) return;
  for (int y = top; y <= bottom; ++y) {
    std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
    std::memset(row + left, colour, static_cast<std::size_t>(right - left + 1));
  }
}

void Graphics::Clear() {
  if (!IsGraphics()) return;
  Fill(ClipRect(), 0);
  version_ = NextVersion();
}

void Graphics::SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                           std::optional<int> border) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) RefuseArgument();
  if (x1 < 0 || y1 < 0 || x2 >= width_ || y2 >= height_) RefuseArgument();
  viewport_ = PixelRect{x1, y1, x2, y2};
  if (fill) Fill(*viewport_, Colour(*fill));
  if (border) {
    const std::uint8_t c = Colour(*border);
    Fill({x1 - 1, y1 - 1, x2 + 1, y1 - 1}, c);
    Fill({x1 - 1, y2 + 1, x2 + 1, y2 + 1}, c);
    Fill({x1 - 1, y1, x1 - 1, y2}, c);
    Fill({x2 + 1, y1, x2 + 1, y2}, c);
  }
  version_ = NextVersion();
}

void Graphics::SetWindow(float x1, float y1, float x2, float y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    RefuseArgument();
  }
  if (x1 == x2 || y1 == y2) RefuseArgument();
  window_ = WorldWindow{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Graphics::Line(float x1, float y1, float x2, float y2, int colour, std::uint16_t mask) {
  if (!IsGraphics()) return;
  const PixelRect clip = ClipRect();
  const PixelMapping map = window_ ? PixelMapping(clip, *window_) : PixelMapping(clip);
  const std::uint8_t c = Colour(colour);
  const std::size_t width = static_cast<std::size_t>(width_);
  LineStepper step(map.X(x1), map.Y(y1), map.X(x2), map.Y(y2), clip);
  if (step.Straight()) {
    // Grid and date lines: a fixed stride through the frame, no minor steps.
    const std::ptrdiff_t stride = step.StepX() + step.StepY() * static_cast<std::ptrdiff_t>(width);
    std::ptrdiff_t index =
        static_cast<std::ptrdiff_t>(step.Y()) * static_cast<std::ptrdiff_t>(width) + step.X();
    int phase = step.Phase();
    for (int left = step.Remaining(); left > 0; --left, index += stride) {
      if (MaskBit(mask, phase)) pixels_[static_cast<std::size_t>(index)] = c;
      phase = (phase + 1) & 15;
    }
  } else {
    for (; !step.Done(); step.Advance()) {
      if (MaskBit(mask, step.Phase())) {
        pixels_[static_cast<std::size_t>(step.Y()) * width + static_cast<std::size_t>(step.X())] =
            c;
      }
    }
  }
  version_ = NextVersion();
}

void Graphics::DrawCell(int row, int col, std::uint8_t ch, int fg, int bg) {
  if (row < 1 || col < 1 || col > width_ / CellPixels || row > height_ / CellPixels) return;
  const std::uint8_t on = Colour(fg);
  const std::uint8_t off = Colour(bg);
  const std::array<std::uint8_t, 8>& glyph = Glyph(ch);
  const std::size_t left = static_cast<std::size_t>(col - 1) * CellPixels;
  const std::size_t top = static_cast<std::size_t>(row - 1) * CellPixels;
  for (std::size_t y = 0; y < CellPixels; ++y) {
    std::uint8_t* out = pixels_.data() + (top + y) * static_cast<std::size_t>(width_) + left;
    for (int x = 0; x < CellPixels; ++x) out[x] = (glyph[y] & (0x80U >> x)) != 0 ? on : off;
  }
  version_ = NextVersion();
}

}  // namespace wellrun
