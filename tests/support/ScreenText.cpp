/*
 * Reads runs of cells from a Screen by 1-based row and column, either as characters or as a colour
 * check.
 */
#include "support/ScreenText.h"

namespace wellrun::testing {

std::string TextAt(const Screen& screen, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length && c <= screen.Cols(); ++c) {
    text.push_back(static_cast<char>(screen.At(row, c).ch));
  }
  return text;
}

bool ColoursAt(const Screen& screen, int row, int col, int length, int fg, int bg) {
  for (int c = col; c < col + length; ++c) {
    const Cell& cell = screen.At(row, c);
    if (cell.fg != fg || cell.bg != bg) return false;
  }
  return true;
}

std::string RowTrimmed(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  // On an all-blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace wellrun::testing
