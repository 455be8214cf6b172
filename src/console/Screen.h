// The text screen of the console: a grid of cells, each a code-page-437 byte
// with its foreground and background colour, and the text cursor.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wellrun {

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

// Whether a character shows nothing on the screen: a blank, NUL, or 255
// (the PC's second blank).
constexpr bool IsBlankCharacter(std::uint8_t ch) { return ch == ' ' || ch == 0 || ch == 0xFF; }

struct Cursor {
  int row = 1;  // 1-based
  int col = 1;  // 1-based; Cols() + 1 means "past the last column"
  bool visible = false;
  int firstLine = 6;  // cursor shape, scan lines 0 to 31
  int lastLine = 7;
  bool operator==(const Cursor&) const = default;
};

class Screen {
 public:
  explicit Screen(int cols = 80, int rows = 25);

  // New size, every cell blank in the given colours, cursor home.
  void Reset(int cols, int rows, Cell blank = Cell{});

  int Cols() const { return cols_; }
  int Rows() const { return rows_; }

  // Cells by 1-based row and column; callers keep within the grid.
  const Cell& At(int row, int col) const { return cells_[Index(row, col)]; }
  void Put(int row, int col, Cell cell);
  std::span<const Cell> Row(int row) const;

  // Moves rows top+1..bottom up by one and blanks row bottom.
  void ScrollUp(int top, int bottom, Cell blank);
  void Fill(Cell blank);

  // Whether no cell shows a character (whatever its colours).
  bool ShowsNoText() const;

  // The characters of a row as text (for tests and diagnostics).
  std::string RowText(int row) const;

  Cursor cursor;

  // Bumped by every change to cells; frontends compare it to skip unchanged frames.
  std::uint64_t Version() const { return version_; }
  void Touch() { ++version_; }

 private:
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>(row - 1) * static_cast<std::size_t>(cols_) +
           static_cast<std::size_t>(col - 1);
  }
  int cols_ = 80;
  int rows_ = 25;
  std::vector<Cell> cells_;
  std::uint64_t version_ = 0;
};

}  // namespace wellrun
