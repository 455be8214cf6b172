/*
 * Keeps the grid row after row in one vector addressed by 1-based row and column; every
 * cell-changing method here bumps the version so frontends can skip unchanged frames.
 */
#include "console/Screen.h"

#include <algorithm>

namespace wellrun {

Screen::Screen(int cols, int rows) { Reset(cols, rows); }

void Screen::Reset(int cols, int rows, Cell blank) {
  cols_ = cols;
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), blank);
  cursor.row = 1;
  cursor.col = 1;
  Touch();
}

void Screen::Put(int row, int col, Cell cell) {
  cells_[Index(row, col)] = cell;
  Touch();
}

std::span<const Cell> Screen::Row(int row) const {
  return {cells_.data() + Index(row, 1), static_cast<std::size_t>(cols_)};
}

void Screen::ScrollUp(int top, int bottom, Cell blank) {
  // A one-row region (top equal to bottom) skips the copy and only blanks that row.
  if (top < bottom) {
    // Rows lie one after another, so rows top+1..bottom move up as one block; the destination
    // starts before the source, which a forward copy allows.
    std::copy(cells_.begin() + static_cast<std::ptrdiff_t>(Index(top + 1, 1)),
              cells_.begin() + static_cast<std::ptrdiff_t>(Index(bottom, 1) + cols_),
              cells_.begin() + static_cast<std::ptrdiff_t>(Index(top, 1)));
  }
  std::fill_n(cells_.begin() + static_cast<std::ptrdiff_t>(Index(bottom, 1)), cols_, blank);
  Touch();
}

void Screen::Fill(Cell blank) {
  std::fill(cells_.begin(), cells_.end(), blank);
  Touch();
}

std::string Screen::RowText(int row) const {
  std::string text;
  text.reserve(static_cast<std::size_t>(cols_));
  // Each cell byte goes out unchanged, NUL included.
  for (const Cell& cell : Row(row)) text.push_back(static_cast<char>(cell.ch));
  return text;
}

bool Screen::ShowsNoText() const {
  for (const Cell& cell : cells_) {
    if (!IsBlankCharacter(cell.ch)) return false;
  }
  return true;
}

}  // namespace wellrun
