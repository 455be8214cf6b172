/*
 * Turns a palette-indexed frame into terminal cells. The pixel-to-PC-colour table and the mask of
 * pixels under text are built once per call and shared by every block. The frame is split into
 * cols x rows blocks, each rendered as a braille glyph in its paper and ink colours. The text runs
 * of the grid are then laid over the finished cells.
 */
#include "terminal/CellRendering.h"

#include <array>

#include "terminal/Cp437.h"
#include "terminal/PcColours.h"

namespace wellrun {
namespace {

// Space, 0 and 0xFF all count as empty cells.
bool IsBlank(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 0xFF; }

// The PC colour each pixel value shows: through the mode's palette; values
// beyond the palette show as its last entry.
std::array<std::uint8_t, 256> PcColoursOf(const std::vector<Rgb>& palette) {
  std::array<std::uint8_t, 256> pc{};
  for (std::size_t value = 0; value < pc.size(); ++value) {
    if (palette.empty()) {
      // Without a palette the value itself is taken modulo 16: 17 gives colour 1.
      pc[value] = static_cast<std::uint8_t>(value & 15);
    } else {
      // A palette of 4 entries shows value 9 as entry 3.
      const Rgb rgb = palette[std::min(value, palette.size() - 1)];
      pc[value] = static_cast<std::uint8_t>(NearestPcColour(rgb));
    }
  }
  return pc;
}

// Which pixels lie under a non-blank cell of the text grid.
std::vector<bool> TextMask(const PixelFrame& frame, const Screen& text) {
  std::vector<bool> mask(frame.pixels.size(), false);
  if (text.Cols() <= 0 || text.Rows() <= 0) return mask;
  // Cell size comes from integer division, at least 1: a 640 x 200 frame under an 80 x 25 grid
  // gives 8 x 8 pixels. Leftover pixels at the right or bottom are never masked.
  const int cellW = std::max(1, frame.width / text.Cols());
  const int cellH = std::max(1, frame.height / text.Rows());
  for (int row = 1; row <= text.Rows(); ++row) {
    for (int col = 1; col <= text.Cols(); ++col) {
      if (IsBlank(text.At(row, col).ch)) continue;
      const int x0 = (col - 1) * cellW;
      const int y0 = (row - 1) * cellH;
      for (int y = y0; y < std::min(y0 + cellH, frame.height); ++y) {
        for (int x = x0; x < std::min(x0 + cellW, frame.width); ++x) {
          mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
               static_cast<std::size_t>(x)] = true;
        }
      }
    }
  }
  return mask;
}

// Start of share i of n equal shares of length.
int ShareStart(int i, int n, int length) {
  // The product is taken in long long so that it cannot overflow. For length 10 in 3 shares the
  // starts are 0, 3, 6 and 10, so the last share takes the remainder.
  return static_cast<int>(static_cast<long long>(i) * length / n);
}

// Braille dot bits by column (0, 1) and row (0-3) of the 2 x 4 pattern.
constexpr std::array<std::array<std::uint8_t, 4>, 2> kDot = {{{0x01, 0x02, 0x04, 0x40},
                                                             {0x08, 0x10, 0x20, 0x80}}};

GlyphCell RenderBlock(const PixelFrame& frame, const std::vector<bool>& mask,
                      const std::array<std::uint8_t, 256>& pcOf, int x0, int x1, int y0,
                      int y1) {
  std::array<int, 16> counts{};
  std::array<int, 16> maskedCounts{};
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
                             static_cast<std::size_t>(x);
      // Each pixel is counted in exactly one of the two histograms, by whether it lies under text.
      ++(mask[at] ? maskedCounts : counts)[pcOf[frame.pixels[at]]];
    }
  }
  bool anyUnmasked = false;
  for (int n : counts) anyUnmasked = anyUnmasked || n > 0;
  // The masked pixels count only when the whole block is under text, so such a block still gets
  // its own colours rather than black.
  const std::array<int, 16>& used = anyUnmasked ? counts : maskedCounts;

  // Only a strictly greater count replaces the paper, so ties go to the lower colour: 4 pixels of
  // colour 0 and 4 of colour 9 give paper 0.
  int paper = 0;
  for (int c = 1; c < 16; ++c) {
    if (used[static_cast<std::size_t>(c)] > used[static_cast<std::size_t>(paper)]) paper = c;
  }
  // The ink is the commonest colour other than the paper. It stays -1 for a one-colour block,
  // which returns a blank cell in the paper colour.
  int ink = -1;
  for (int c = 0; c < 16; ++c) {
    if (c == paper || used[static_cast<std::size_t>(c)] == 0) continue;
    if (ink < 0 || used[static_cast<std::size_t>(c)] > used[static_cast<std::size_t>(ink)]) ink = c;
  }
  GlyphCell cell{U' ', static_cast<std::uint8_t>(paper), static_cast<std::uint8_t>(paper)};
  if (ink < 0) return cell;

  std::uint8_t dots = 0;
  for (int dx = 0; dx < 2; ++dx) {
    // Sub-blocks come from ShareStart too. A block 3 pixels wide splits into columns 0..1 and
    // 1..3, while a block 1 pixel wide has an empty left half whose dots never set.
    const int sx0 = x0 + ShareStart(dx, 2, x1 - x0);
    const int sx1 = x0 + ShareStart(dx + 1, 2, x1 - x0);
    for (int dy = 0; dy < 4; ++dy) {
      const int sy0 = y0 + ShareStart(dy, 4, y1 - y0);
      const int sy1 = y0 + ShareStart(dy + 1, 4, y1 - y0);
      bool on = false;
      for (int y = sy0; y < sy1 && !on; ++y) {
        for (int x = sx0; x < sx1 && !on; ++x) {
          const std::size_t at =
              static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width) +
              static_cast<std::size_t>(x);
          // The same pixels count here as in the histogram chosen above. A dot is set by any
          // counted pixel that is not the paper colour, not only by the ink.
          const bool counted = anyUnmasked ? !mask[at] : true;
          on = counted && pcOf[frame.pixels[at]] != paper;
        }
      }
      if (on) dots |= kDot[static_cast<std::size_t>(dx)][static_cast<std::size_t>(dy)];
    }
  }
  if (dots != 0) {
    // The 8 bits choose dots within the braille block at U+2800: 0x01 | 0x08, the top pair, gives
    // U+2809.
    cell.glyph = U'\u2800' + dots;
    cell.fg = static_cast<std::uint8_t>(ink);
  }
  return cell;
}

// A run of text on one row of the text grid: non-blank cells, single blanks
// between words included.
struct TextRun {
  int row = 0;
  int col = 0;
  std::vector<Cell> cells;
};

std::vector<TextRun> TextRuns(const Screen& text) {
  std::vector<TextRun> runs;
  for (int row = 1; row <= text.Rows(); ++row) {
    int col = 1;
    while (col <= text.Cols()) {
      if (IsBlank(text.At(row, col).ch)) {
        ++col;
        continue;
      }
      TextRun run{row, col, {}};
      while (col <= text.Cols()) {
        const bool blank = IsBlank(text.At(row, col).ch);
        // A blank joins a run only when a non-blank follows it on the row: "OIL RATE" is one run,
        // while "OIL  RATE" is two.
        const bool wordGap = blank && col < text.Cols() && !IsBlank(text.At(row, col + 1).ch);
        if (blank && !wordGap) break;
        run.cells.push_back(text.At(row, col));
        ++col;
      }
      runs.push_back(std::move(run));
    }
  }
  return runs;
}

// Runs are placed in the order TextRuns yields them, top to bottom and left to right. Each claims
// its cells in taken, so later runs move aside from earlier ones.
void LayText(std::vector<GlyphCell>& cells, const Screen& text,
             const std::array<std::uint8_t, 256>& pcOf, int cols, int rows) {
  std::vector<bool> taken(cells.size(), false);
  auto at = [cols](int row, int col) {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
           static_cast<std::size_t>(col);
  };
  // Free when no text lies on the cells (and, with a margin, beside them).
  auto isFree = [&](int row, int col, int length, int margin) {
    if (row < 0 || row >= rows) return false;
    for (int c = std::max(0, col - margin); c < std::min(cols, col + length + margin); ++c) {
      if (taken[at(row, c)]) return false;
    }
    return true;
  };
  // The order of tries is the own row, then one below, one above, two below, and so on up to four.
  constexpr std::array<int, 9> kMoves = {0, 1, -1, 2, -2, 3, -3, 4, -4};

  for (const TextRun& run : TextRuns(text)) {
    const int length = std::min(cols, static_cast<int>(run.cells.size()));
    // The row whose middle is nearest the middle of the text row.
    const int row = static_cast<int>((2LL * (run.row - 1) + 1) * rows / (2LL * text.Rows()));
    int col = static_cast<int>(static_cast<long long>(run.col - 1) * cols / text.Cols());
    // Shifts the run left so it ends by the last column; length is capped at cols, so col stays at
    // least 0.
    col = std::min(col, cols - length);

    int place = row;
    bool found = false;
    // The first pass demands a free cell on each side of the run, and the second accepts touching.
    // If neither finds a row, the run is written on its own row over what is there.
    for (int margin = 1; margin >= 0 && !found; --margin) {
      for (int move : kMoves) {
        if (isFree(row + move, col, length, margin)) {
          place = row + move;
          found = true;
          break;
        }
      }
    }
    for (int i = 0; i < length; ++i) {
      const Cell& cell = run.cells[static_cast<std::size_t>(i)];
      // The text colours go through the same table as the pixels, and the character is converted
      // from CP437.
      cells[at(place, col + i)] = {Cp437ToUnicode(cell.ch), pcOf[cell.fg], pcOf[cell.bg]};
      taken[at(place, col + i)] = true;
    }
  }
}

}  // namespace

std::vector<GlyphCell> RenderFrameCells(const PixelFrame& frame, const Screen& textGrid,
                                        int cols, int rows) {
  // Negative cols or rows give no cells.
  std::vector<GlyphCell> cells(static_cast<std::size_t>(std::max(0, cols)) *
                               static_cast<std::size_t>(std::max(0, rows)));
  if (cells.empty() || frame.width <= 0 || frame.height <= 0) return cells;
  const auto pcOf = PcColoursOf(frame.palette);
  const std::vector<bool> mask = TextMask(frame, textGrid);

  for (int row = 0; row < rows; ++row) {
    const int y0 = ShareStart(row, rows, frame.height);
    // Each block covers at least one pixel, so with more cells than pixels neighbouring cells
    // repeat a pixel; the min below keeps blocks inside the frame.
    const int y1 = std::max(y0 + 1, ShareStart(row + 1, rows, frame.height));
    for (int col = 0; col < cols; ++col) {
      const int x0 = ShareStart(col, cols, frame.width);
      const int x1 = std::max(x0 + 1, ShareStart(col + 1, cols, frame.width));
      cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
            static_cast<std::size_t>(col)] =
          RenderBlock(frame, mask, pcOf, x0, std::min(x1, frame.width), y0,
                      std::min(y1, frame.height));
    }
  }
  // The text is laid after all blocks, so it overwrites their braille cells.
  if (textGrid.Cols() > 0 && textGrid.Rows() > 0) LayText(cells, textGrid, pcOf, cols, rows);
  return cells;
}

}  // namespace wellrun
