#include "graphics/Graphics.h"

#include <algorithm>
#include <atomic>
#include <bit>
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
  static const std::vector<Rgb> palette(PcPalette.begin(), PcPalette.end());
  return palette;
}

// The four-colour mode's default palette: black, light cyan, light magenta, white.
const std::vector<Rgb>& FourColours() {
  static const std::vector<Rgb> palette = {
      {0x00, 0x00, 0x00}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0xFF}};
  return palette;
}

// The eight bits of a glyph row as eight bytes in memory order, 0xFF where a
// bit is set; bit 7 (the leftmost pixel) goes to the lowest address.
constexpr std::array<std::uint64_t, 256> SpreadTable() {
  std::array<std::uint64_t, 256> table{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    std::uint64_t spread = 0;
    for (unsigned x = 0; x < 8; ++x) {
      if ((bits & (0x80U >> x)) != 0) spread |= std::uint64_t{0xFF} << (8 * x);
    }
    table[bits] = spread;
  }
  return table;
}
constexpr std::array<std::uint64_t, 256> Spread = SpreadTable();
static_assert(std::endian::native == std::endian::little, "glyph rows are laid out little-endian");
std::uint64_t SpreadBits(std::uint8_t bits) { return Spread[bits]; }

// An argument outside what the surface can do: failure 5, saying which.
void RefuseArgument(const char* what) { throw Failure{FailureCode::IllegalFunctionCall, what}; }

}  // namespace

// Versions are drawn from one counter for every surface, so a version
// names one picture of one surface, whichever surface it is.
std::uint64_t Graphics::NextVersion() {
  static std::atomic<std::uint64_t> counter{0};
  return ++counter;
}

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
  UpdateMapping();
  changed_ = true;
}

int Graphics::MaxColour() const { return mode_ == ScreenMode::Cga ? 3 : 15; }

const std::vector<Rgb>& Graphics::Palette() const {
  return mode_ == ScreenMode::Cga ? FourColours() : SixteenColours();
}

std::uint8_t Graphics::Colour(int colour) const {
  return static_cast<std::uint8_t>(std::clamp(colour, 0, MaxColour()));
}

PixelRect Graphics::WholeScreen() const { return PixelRect{0, 0, width_ - 1, height_ - 1}; }

void Graphics::UpdateMapping() {
  const PixelRect clip = ClipRect();
  mapping_ = window_ ? PixelMapping(clip, *window_) : PixelMapping(clip);
}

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
  changed_ = true;
}

void Graphics::SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                           std::optional<int> border) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) RefuseArgument("a viewport of no width or no height");
  if (x1 < 0 || y1 < 0 || x2 >= width_ || y2 >= height_) {
    RefuseArgument("a viewport outside the screen");
  }
  viewport_ = PixelRect{x1, y1, x2, y2};
  UpdateMapping();
  if (fill) Fill(*viewport_, Colour(*fill));
  if (border) {
    const std::uint8_t c = Colour(*border);
    Fill({x1 - 1, y1 - 1, x2 + 1, y1 - 1}, c);
    Fill({x1 - 1, y2 + 1, x2 + 1, y2 + 1}, c);
    Fill({x1 - 1, y1, x1 - 1, y2}, c);
    Fill({x2 + 1, y1, x2 + 1, y2}, c);
  }
  changed_ = true;
}

void Graphics::SetWindow(float x1, float y1, float x2, float y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
    RefuseArgument("a world window with no finite edge");
  }
  if (x1 == x2 || y1 == y2) RefuseArgument("a world window of no width or no height");
  window_ = WorldWindow{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  UpdateMapping();
}

void Graphics::Line(float x1, float y1, float x2, float y2, int colour, std::uint16_t mask) {
  if (!IsGraphics()) return;
  const PixelRect clip = ClipRect();
  const PixelMapping& map = mapping_;
  const std::uint8_t c = Colour(colour);
  const std::size_t width = static_cast<std::size_t>(width_);
  LineStepper step(map.X(x1), map.Y(y1), map.X(x2), map.Y(y2), clip);
  if (step.Straight()) {
    // Grid and date lines: a fixed stride through the frame, no minor steps.
    // The mask repeats every 16 pixels, so each of its set bits is one run of
    // pixels 16 apart: a dotted line costs only the pixels it sets.
    const std::ptrdiff_t stride = step.StepX() + step.StepY() * static_cast<std::ptrdiff_t>(width);
    const std::ptrdiff_t first =
        static_cast<std::ptrdiff_t>(step.Y()) * static_cast<std::ptrdiff_t>(width) + step.X();
    const int count = step.Remaining();
    if (mask == 0xFFFF && stride == 1) {
      std::memset(pixels_.data() + first, c, static_cast<std::size_t>(count));
    } else {
      for (int k = 0; k < 16 && k < count; ++k) {
        if (!MaskBit(mask, (step.Phase() + k) & 15)) continue;
        for (int at = k; at < count; at += 16) {
          pixels_[static_cast<std::size_t>(first + at * stride)] = c;
        }
      }
    }
  } else {
    for (; !step.Done(); step.Advance()) {
      if (MaskBit(mask, step.Phase())) {
        pixels_[static_cast<std::size_t>(step.Y()) * width + static_cast<std::size_t>(step.X())] =
            c;
      }
    }
  }
  changed_ = true;
}

void Graphics::DrawCell(int row, int col, std::uint8_t ch, int fg, int bg) {
  if (row < 1 || col < 1 || col > width_ / CellPixels || row > height_ / CellPixels) return;
  const std::uint8_t on = Colour(fg);
  const std::uint8_t off = Colour(bg);
  const std::array<std::uint8_t, 8>& glyph = Glyph(ch);
  const std::size_t left = static_cast<std::size_t>(col - 1) * CellPixels;
  const std::size_t top = static_cast<std::size_t>(row - 1) * CellPixels;
  // A glyph row of eight pixels at once: its bits spread to whole bytes, the
  // glyph's colour where they are set and the background elsewhere.
  constexpr std::uint64_t EveryByte = 0x0101010101010101ULL;
  const std::uint64_t ink = on * EveryByte;
  const std::uint64_t paper = off * EveryByte;
  for (std::size_t y = 0; y < CellPixels; ++y) {
    const std::uint64_t set = SpreadBits(glyph[y]);
    const std::uint64_t eight = (ink & set) | (paper & ~set);
    std::memcpy(pixels_.data() + (top + y) * static_cast<std::size_t>(width_) + left, &eight,
                sizeof eight);
  }
  changed_ = true;
}

}  // namespace wellrun
