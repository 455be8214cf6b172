#include "terminal/pictures/CellRendering.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "terminal/pictures/AxisSpans.h"
#include "terminal/pictures/Cp437.h"
#include "terminal/pictures/ImageFit.h"
#include "terminal/pictures/PcColours.h"
#include "terminal/pictures/TextPhrases.h"

namespace wellrun {
namespace {

using PcColourTable = std::array<std::uint8_t, 256>;

// The PC colour each pixel value shows: through the mode's palette; values
// beyond the palette show as its last entry.
PcColourTable PcColoursOf(const std::vector<Rgb>& palette) {
  PcColourTable pc{};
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

// Braille dot bits by column (0, 1) and row (0-3) of the 2 x 4 pattern.
constexpr std::array<std::array<std::uint8_t, 4>, 2> DotBits = {
    {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}}};

// The drawn pixels of the frame as braille dots: for each terminal cell
// its dots and how many of its dots each PC colour drew, and how many each
// colour drew in the whole frame.
class DotTally {
 public:
  DotTally(int cols, int rows)
      : cols_(cols),
        dots_(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows)),
        ink_(dots_.size()) {}

  void Draw(AxisSpan xDots, AxisSpan yDots, std::uint8_t colour) {
    if (xDots.last - xDots.first == 1 && yDots.last - yDots.first == 1) {
      // One dot, as when the frame is shrunk onto the terminal.
      const std::size_t cell =
          static_cast<std::size_t>(yDots.first / 4) * static_cast<std::size_t>(cols_) +
          static_cast<std::size_t>(xDots.first / 2);
      dots_[cell] |= DotBits[static_cast<std::size_t>(xDots.first % 2)]
                            [static_cast<std::size_t>(yDots.first % 4)];
      ++ink_[cell][colour];
      ++frameInk_[colour];
      return;
    }
    for (int dy = yDots.first; dy < yDots.last; ++dy) {
      for (int dx = xDots.first; dx < xDots.last; ++dx) {
        const std::size_t cell =
            static_cast<std::size_t>(dy / 4) * static_cast<std::size_t>(cols_) +
            static_cast<std::size_t>(dx / 2);
        dots_[cell] |= DotBits[static_cast<std::size_t>(dx % 2)][static_cast<std::size_t>(dy % 4)];
        ++ink_[cell][colour];
        ++frameInk_[colour];
      }
    }
  }

  std::uint8_t Dots(std::size_t cell) const { return dots_[cell]; }

  // The colour a cell's dots are drawn in: of the colours drawn in it, the
  // one with the largest share of its colour's dots in the whole frame. In
  // a cell of one colour that is that colour; where a curve crosses a grid
  // line it is the curve, since grid lines cover the chart and each curve
  // only its own track, so the curves stay visible through a dense grid.
  std::uint8_t InkColour(std::size_t cell) const {
    const std::array<std::uint32_t, 16>& ink = ink_[cell];
    std::size_t best = 16;
    for (std::size_t c = 0; c < 16; ++c) {
      if (ink[c] == 0) continue;
      // ink[c] / frame[c] > ink[best] / frame[best], without division
      if (best == 16 ||
          std::uint64_t{ink[c]} * frameInk_[best] > std::uint64_t{ink[best]} * frameInk_[c]) {
        best = c;
      }
    }
    return static_cast<std::uint8_t>(best == 16 ? 7 : best);
  }

 private:
  int cols_;
  std::vector<std::uint8_t> dots_;
  std::vector<std::array<std::uint32_t, 16>> ink_;
  std::array<std::uint64_t, 16> frameInk_{};
};

// Which text-grid cell each frame pixel lies in, and which grid cells a
// phrase covers: the pixels under them are not drawn as dots, since the
// phrase's text is laid over them.
class PhraseCover {
 public:
  PhraseCover(const PaletteImage& frame, const Screen& text, const std::vector<Phrase>& phrases)
      : gridCols_(text.Cols()) {
    colOfX_.assign(static_cast<std::size_t>(frame.width), -1);
    rowOfY_.assign(static_cast<std::size_t>(frame.height), -1);
    if (text.Cols() <= 0 || text.Rows() <= 0) return;
    covered_.assign(static_cast<std::size_t>(text.Cols()) * static_cast<std::size_t>(text.Rows()),
                    false);
    for (const Phrase& phrase : phrases) {
      const auto first = static_cast<std::size_t>((phrase.row - 1) * gridCols_ + phrase.col - 1);
      std::fill_n(covered_.begin() + static_cast<std::ptrdiff_t>(first), phrase.cells.size(), true);
    }
    const int cellW = std::max(1, frame.width / text.Cols());
    const int cellH = std::max(1, frame.height / text.Rows());
    for (int x = 0; x < frame.width; ++x) {
      if (x / cellW < text.Cols()) colOfX_[static_cast<std::size_t>(x)] = x / cellW;
    }
    for (int y = 0; y < frame.height; ++y) {
      if (y / cellH < text.Rows()) rowOfY_[static_cast<std::size_t>(y)] = y / cellH;
    }
  }

  // Whether any pixel of the frame row is under a phrase.
  bool RowHasText(int y) const {
    const int row = rowOfY_[static_cast<std::size_t>(y)];
    if (row < 0) return false;
    const auto begin = covered_.begin() + static_cast<std::ptrdiff_t>(row * gridCols_);
    return std::find(begin, begin + gridCols_, true) != begin + gridCols_;
  }
  bool Covers(int x, int y) const {
    const int col = colOfX_[static_cast<std::size_t>(x)];
    const int row = rowOfY_[static_cast<std::size_t>(y)];
    return col >= 0 && row >= 0 && covered_[static_cast<std::size_t>(row * gridCols_ + col)];
  }

 private:
  int gridCols_;
  std::vector<bool> covered_;  // by grid row and column, 0-based
  std::vector<int> colOfX_;    // -1: beyond the grid
  std::vector<int> rowOfY_;
};

// Calls draw(x) for each pixel of row[from, to) that is not the paper
// colour, skipping runs of paper eight pixels at a time.
template <typename Draw>
void ForEachInk(const std::uint8_t* row, int from, int to, std::uint8_t paper, Draw draw) {
  const std::uint64_t paperWord = 0x0101010101010101ULL * paper;
  int x = from;
  while (x < to) {
    if (x + 8 <= to) {
      std::uint64_t word = 0;
      std::memcpy(&word, row + x, sizeof word);
      if (word == paperWord) {
        x += 8;
        continue;
      }
    }
    if (row[x] != paper) draw(x);
    ++x;
  }
}

// Counts, for each terminal cell along one axis, the (pixel, dot) pairs it
// holds in all and those whose pixel lies in [low, high] (the viewport).
struct AxisShare {
  std::vector<std::uint32_t> all;
  std::vector<std::uint32_t> inside;
};
AxisShare ShareOfCells(const std::vector<AxisSpan>& dots, int dotsPerCell, int cells, int low,
                       int high) {
  AxisShare share{std::vector<std::uint32_t>(static_cast<std::size_t>(cells)),
                  std::vector<std::uint32_t>(static_cast<std::size_t>(cells))};
  for (int pixel = 0; pixel < static_cast<int>(dots.size()); ++pixel) {
    const AxisSpan span = dots[static_cast<std::size_t>(pixel)];
    for (int dot = span.first; dot < span.last; ++dot) {
      const auto cell = static_cast<std::size_t>(dot / dotsPerCell);
      ++share.all[cell];
      if (pixel >= low && pixel <= high) ++share.inside[cell];
    }
  }
  return share;
}

// Lays each phrase at its place, its blanks as blank cells in their colours.
void LayPhrases(std::vector<GlyphCell>& cells, const std::vector<Phrase>& phrases,
                const std::vector<PhrasePlace>& places, const PcColourTable& pcOf, int cols) {
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    GlyphCell* row = cells.data() + static_cast<std::ptrdiff_t>(places[i].row) * cols;
    int col = places[i].col;
    for (const Cell& cell : phrases[i].cells) {
      if (col >= cols) break;
      row[col++] = {Cp437ToUnicode(cell.ch), pcOf[cell.fg], pcOf[cell.bg]};
    }
  }
}

}  // namespace

std::vector<GlyphCell> RenderFrameCells(const PaletteImage& frame, const Screen& textGrid, int cols,
                                        int rows) {
  std::vector<GlyphCell> cells(static_cast<std::size_t>(std::max(0, cols)) *
                               static_cast<std::size_t>(std::max(0, rows)));
  if (cells.empty() || frame.width <= 0 || frame.height <= 0) return cells;
  const PcColourTable pcOf = PcColoursOf(frame.palette);
  const std::vector<Phrase> phrases = Phrases(textGrid);
  const PhraseCover cover(frame, textGrid, phrases);
  // The dots each frame pixel covers: at least the one it falls in, more
  // when the frame has fewer pixels than the terminal has dots.
  const std::vector<AxisSpan> xDots = AxisSpans(frame.width, 2 * cols);
  const std::vector<AxisSpan> yDots = AxisSpans(frame.height, 4 * rows);
  const PixelRect viewport = frame.viewport.value_or(PixelRect{0, 0, -1, -1});

  // Only the drawn pixels are visited one by one.
  DotTally tally(cols, rows);
  for (int y = 0; y < frame.height; ++y) {
    const std::uint8_t* row =
        frame.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(frame.width);
    const AxisSpan ys = yDots[static_cast<std::size_t>(y)];
    const bool textInRow = cover.RowHasText(y);
    auto draw = [&](int x) {
      if (textInRow && cover.Covers(x, y)) return;
      tally.Draw(xDots[static_cast<std::size_t>(x)], ys, pcOf[row[x]]);
    };
    if (y >= viewport.top && y <= viewport.bottom) {
      const int left = std::clamp(viewport.left, 0, frame.width);
      const int right = std::clamp(viewport.right + 1, left, frame.width);
      ForEachInk(row, 0, left, 0, draw);
      ForEachInk(row, left, right, frame.viewportPaper, draw);
      ForEachInk(row, right, frame.width, 0, draw);
    } else {
      ForEachInk(row, 0, frame.width, 0, draw);
    }
  }

  // Each cell shows the paper that covers most of it.
  const AxisShare across = ShareOfCells(xDots, 2, cols, viewport.left, viewport.right);
  const AxisShare down = ShareOfCells(yDots, 4, rows, viewport.top, viewport.bottom);
  const std::uint8_t insidePaper = pcOf[frame.viewportPaper];
  const std::uint8_t outsidePaper = pcOf[0];
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      const std::size_t i = static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) +
                            static_cast<std::size_t>(c);
      const auto inside = std::uint64_t{across.inside[static_cast<std::size_t>(c)]} *
                          down.inside[static_cast<std::size_t>(r)];
      const auto all = std::uint64_t{across.all[static_cast<std::size_t>(c)]} *
                       down.all[static_cast<std::size_t>(r)];
      const std::uint8_t paper = 2 * inside > all ? insidePaper : outsidePaper;
      cells[i] = {U' ', paper, paper};
      if (const std::uint8_t dots = tally.Dots(i); dots != 0) {
        cells[i] = {static_cast<char32_t>(U'\u2800' + dots), tally.InkColour(i), paper};
      }
    }
  }

  if (textGrid.Cols() <= 0 || textGrid.Rows() <= 0) return cells;
  const std::vector<PhrasePlace> places =
      PlacePhrases(phrases, textGrid.Cols(), textGrid.Rows(), cols, rows);
  // Rows of text above or below the viewport (title, date axis, legend)
  // keep their terminal row free of dots, so text never shares a line
  // with a grid line.
  const int cellH = std::max(1, frame.height / textGrid.Rows());
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const int top = (phrases[i].row - 1) * cellH;
    const bool outside = top + cellH <= viewport.top - 1 || top > viewport.bottom + 1;
    if (!frame.viewport || !outside) continue;
    GlyphCell* row = cells.data() + static_cast<std::ptrdiff_t>(places[i].row) * cols;
    for (int c = 0; c < cols; ++c) row[c] = {U' ', row[c].bg, row[c].bg};
  }
  LayPhrases(cells, phrases, places, pcOf, cols);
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
