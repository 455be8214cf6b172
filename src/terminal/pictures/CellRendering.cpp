#include "terminal/pictures/CellRendering.h"

#include <algorithm>
#include <array>

#include "terminal/pictures/AxisSpans.h"
#include "terminal/pictures/Cp437.h"
#include "terminal/pictures/ImageFit.h"
#include "terminal/pictures/PcColours.h"

namespace wellrun {
namespace {

// The PC colour each pixel value shows: through the mode's palette; values
// beyond the palette show as its last entry.
std::array<std::uint8_t, 256> PcColoursOf(const std::vector<Rgb>& palette) {
  std::array<std::uint8_t, 256> pc{};
  for (std::size_t value = 0; value < pc.size(); ++value) {
    if (palette.empty()) {
      pc[value] = static_cast<std::uint8_t>(value & 15);
    } else {
      const Rgb rgb = palette[std::min(value, palette.size() - 1)];
      pc[value] = static_cast<std::uint8_t>(NearestPcColour(rgb));
    }
  }
  return pc;
}

// Which text-grid cells hold a character, and the grid cell of each pixel.
struct TextCover {
  int cols = 0;
  std::vector<bool> nonBlank;  // by grid row and column, 0-based
  std::vector<int> colOfX;     // -1: beyond the grid
  std::vector<int> rowOfY;

  TextCover(const PaletteImage& frame, const Screen& text) {
    colOfX.assign(static_cast<std::size_t>(frame.width), -1);
    rowOfY.assign(static_cast<std::size_t>(frame.height), -1);
    if (text.Cols() <= 0 || text.Rows() <= 0) return;
    cols = text.Cols();
    nonBlank.assign(static_cast<std::size_t>(text.Cols()) * static_cast<std::size_t>(text.Rows()),
                    false);
    for (int row = 1; row <= text.Rows(); ++row) {
      for (int col = 1; col <= text.Cols(); ++col) {
        nonBlank[static_cast<std::size_t>((row - 1) * cols + col - 1)] =
            !IsBlankCharacter(text.At(row, col).ch);
      }
    }
    const int cellW = std::max(1, frame.width / text.Cols());
    const int cellH = std::max(1, frame.height / text.Rows());
    for (int x = 0; x < frame.width; ++x) {
      if (x / cellW < text.Cols()) colOfX[static_cast<std::size_t>(x)] = x / cellW;
    }
    for (int y = 0; y < frame.height; ++y) {
      if (y / cellH < text.Rows()) rowOfY[static_cast<std::size_t>(y)] = y / cellH;
    }
  }

  bool Covers(int x, int y) const {
    const int col = colOfX[static_cast<std::size_t>(x)];
    const int row = rowOfY[static_cast<std::size_t>(y)];
    return col >= 0 && row >= 0 && nonBlank[static_cast<std::size_t>(row * cols + col)];
  }
};

// Braille dot bits by column (0, 1) and row (0-3) of the 2 x 4 pattern.
constexpr std::array<std::array<std::uint8_t, 4>, 2> DotBits = {
    {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};

// What falls in one terminal cell.
struct CellTally {
  std::array<std::uint32_t, 16> ink{};  // drawn pixels by PC colour
  std::uint32_t inside = 0;             // pixels on the viewport's paper
  std::uint32_t all = 0;
  std::uint8_t dots = 0;
};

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
      if (IsBlankCharacter(text.At(row, col).ch)) {
        ++col;
        continue;
      }
      TextRun run{row, col, {}};
      while (col <= text.Cols()) {
        const bool blank = IsBlankCharacter(text.At(row, col).ch);
        const bool wordGap =
            blank && col < text.Cols() && !IsBlankCharacter(text.At(row, col + 1).ch);
        if (blank && !wordGap) break;
        run.cells.push_back(text.At(row, col));
        ++col;
      }
      runs.push_back(std::move(run));
    }
  }
  return runs;
}

// The colour a cell's dots are drawn in: of the colours drawn in it, the
// one with the largest share of its colour's pixels in the whole frame. In a
// cell of one colour that is that colour; where a curve crosses a grid line
// it is the curve, since grid lines cover the chart and each curve only its
// own track, so the curves stay visible through a dense grid.
std::uint8_t InkColour(const std::array<std::uint32_t, 16>& cell,
                       const std::array<std::uint64_t, 16>& frame) {
  std::size_t best = 16;
  for (std::size_t c = 0; c < 16; ++c) {
    if (cell[c] == 0) continue;
    // cell[c] / frame[c] > cell[best] / frame[best], without division
    if (best == 16 || std::uint64_t{cell[c]} * frame[best] > std::uint64_t{cell[best]} * frame[c]) {
      best = c;
    }
  }
  return static_cast<std::uint8_t>(best == 16 ? 7 : best);
}

// Lays the text grid's runs over the cells. Each word of a run (its
// characters side by side) goes to the scaled place of its first character,
// so labels stay over the ticks they name; the terminal is at least as wide
// as the grid, so words only ever move apart, the blank between them widened
// in its own colours. A run whose row is taken near its words moves up to
// four rows down or up as a whole.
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
  constexpr std::array<int, 9> Moves = {0, 1, -1, 2, -2, 3, -3, 4, -4};

  struct Word {
    std::size_t first;  // index into the run's cells
    std::size_t length;
    int col;  // terminal column
  };
  std::vector<Word> words;
  for (const TextRun& run : TextRuns(text)) {
    words.clear();
    for (std::size_t i = 0; i < run.cells.size();) {
      if (IsBlankCharacter(run.cells[i].ch)) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < run.cells.size() && !IsBlankCharacter(run.cells[end].ch)) ++end;
      const int gridCol = run.col + static_cast<int>(i);
      int col = static_cast<int>(static_cast<long long>(gridCol - 1) * cols / text.Cols());
      if (!words.empty()) {
        col = std::max(col, words.back().col + static_cast<int>(words.back().length) + 1);
      }
      words.push_back({i, end - i, col});
      i = end;
    }
    if (words.empty()) continue;
    // A run reaching past the right edge moves left as far as it must.
    const int over = words.back().col + static_cast<int>(words.back().length) - cols;
    if (over > 0) {
      for (Word& word : words) word.col = std::max(0, word.col - over);
    }
    const int first = words.front().col;
    const int length =
        std::min(cols, words.back().col + static_cast<int>(words.back().length)) - first;

    // The row whose middle is nearest the middle of the text row.
    const int row = static_cast<int>((2LL * (run.row - 1) + 1) * rows / (2LL * text.Rows()));
    int place = row;
    bool found = false;
    for (int margin = 1; margin >= 0 && !found; --margin) {
      for (int move : Moves) {
        if (isFree(row + move, first, length, margin)) {
          place = row + move;
          found = true;
          break;
        }
      }
    }
    for (std::size_t w = 0; w < words.size(); ++w) {
      const Word& word = words[w];
      for (std::size_t k = 0; k < word.length; ++k) {
        const int col = word.col + static_cast<int>(k);
        if (col >= cols) break;
        const Cell& cell = run.cells[word.first + k];
        cells[at(place, col)] = {Cp437ToUnicode(cell.ch), pcOf[cell.fg], pcOf[cell.bg]};
      }
      // The blank after a word, in its colours, up to the next word.
      if (w + 1 < words.size()) {
        const Cell& blank = run.cells[word.first + word.length];
        for (int col = word.col + static_cast<int>(word.length); col < words[w + 1].col; ++col) {
          cells[at(place, col)] = {U' ', pcOf[blank.fg], pcOf[blank.bg]};
        }
      }
    }
    for (int col = first; col < first + length; ++col) taken[at(place, col)] = true;
  }
}

}  // namespace

std::vector<GlyphCell> RenderFrameCells(const PaletteImage& frame, const Screen& textGrid, int cols,
                                        int rows) {
  std::vector<GlyphCell> cells(static_cast<std::size_t>(std::max(0, cols)) *
                               static_cast<std::size_t>(std::max(0, rows)));
  if (cells.empty() || frame.width <= 0 || frame.height <= 0) return cells;
  const auto pcOf = PcColoursOf(frame.palette);
  const TextCover text(frame, textGrid);
  // The dots each frame pixel covers: at least the one it falls in, more
  // when the frame has fewer pixels than the terminal has dots.
  const std::vector<AxisSpan> xDots = AxisSpans(frame.width, 2 * cols);
  const std::vector<AxisSpan> yDots = AxisSpans(frame.height, 4 * rows);

  std::vector<CellTally> tallies(cells.size());
  for (int y = 0; y < frame.height; ++y) {
    const AxisSpan ys = yDots[static_cast<std::size_t>(y)];
    for (int x = 0; x < frame.width; ++x) {
      const std::uint8_t pixel = frame.At(x, y);
      const bool inside = frame.InViewport(x, y);
      const std::uint8_t paper = inside ? frame.viewportPaper : 0;
      const bool drawn = pixel != paper && !text.Covers(x, y);
      const AxisSpan xs = xDots[static_cast<std::size_t>(x)];
      for (int dy = ys.first; dy < ys.last; ++dy) {
        for (int dx = xs.first; dx < xs.last; ++dx) {
          CellTally& tally =
              tallies[static_cast<std::size_t>(dy / 4) * static_cast<std::size_t>(cols) +
                      static_cast<std::size_t>(dx / 2)];
          ++tally.all;
          if (inside) ++tally.inside;
          if (drawn) {
            tally.dots |=
                DotBits[static_cast<std::size_t>(dx % 2)][static_cast<std::size_t>(dy % 4)];
            ++tally.ink[pcOf[pixel]];
          }
        }
      }
    }
  }

  // How much of each colour the whole frame has drawn.
  std::array<std::uint64_t, 16> frameInk{};
  for (const CellTally& tally : tallies) {
    for (std::size_t c = 0; c < 16; ++c) frameInk[c] += tally.ink[c];
  }
  const std::uint8_t insidePaper = pcOf[frame.viewportPaper];
  const std::uint8_t outsidePaper = pcOf[0];
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CellTally& tally = tallies[i];
    const std::uint8_t paper = 2 * tally.inside > tally.all ? insidePaper : outsidePaper;
    GlyphCell cell{U' ', paper, paper};
    if (tally.dots != 0) {
      cell.glyph = U'\u2800' + tally.dots;
      cell.fg = InkColour(tally.ink, frameInk);
    }
    cells[i] = cell;
  }
  if (textGrid.Cols() > 0 && textGrid.Rows() > 0) LayText(cells, textGrid, pcOf, cols, rows);
  return cells;
}

std::vector<GlyphCell> RenderFrameOnTerminal(const PaletteImage& frame, const Screen& textGrid,
                                             int cols, int rows, int cellWidth, int cellHeight) {
  std::vector<GlyphCell> screen(
      static_cast<std::size_t>(std::max(0, cols)) * static_cast<std::size_t>(std::max(0, rows)),
      GlyphCell{U' ', 7, 0});
  if (screen.empty()) return screen;
  const CellSize box = FitCells(cols, rows, cellWidth, cellHeight, textGrid.Cols(), 25);
  const std::vector<GlyphCell> chart = RenderFrameCells(frame, textGrid, box.cols, box.rows);
  const int left = (cols - box.cols) / 2;
  const int top = (rows - box.rows) / 2;
  for (int row = 0; row < box.rows; ++row) {
    std::copy_n(chart.begin() + static_cast<std::ptrdiff_t>(row) * box.cols, box.cols,
                screen.begin() + static_cast<std::ptrdiff_t>(top + row) * cols + left);
  }
  return screen;
}

}  // namespace wellrun
