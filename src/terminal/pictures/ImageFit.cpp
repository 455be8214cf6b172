#include "terminal/pictures/ImageFit.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

PixelSize FitDisplayShape(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  // Full width when the height has room for three quarters of it.
  if (3LL * width <= 4LL * height) {
    return {width, std::max(1, static_cast<int>(3LL * width / 4))};
  }
  return {std::max(1, static_cast<int>(4LL * height / 3)), height};
}

CellSize FitCells(int cols, int rows, int cellWidth, int cellHeight, int minCols, int minRows) {
  cols = std::max(cols, 1);
  rows = std::max(rows, 1);
  if (cellWidth <= 0 || cellHeight <= 0) {
    cellWidth = 1;
    cellHeight = 2;
  }
  // Height in rows of a box cols wide, in the 4:3 shape.
  const double rowsForWidth = 3.0 * cols * cellWidth / (4.0 * cellHeight);
  CellSize size;
  if (rowsForWidth <= rows) {
    size = {cols, static_cast<int>(std::lround(rowsForWidth))};
  } else {
    size = {static_cast<int>(std::lround(4.0 * rows * cellHeight / (3.0 * cellWidth))), rows};
  }
  size.cols = std::clamp(std::max(size.cols, minCols), 1, cols);
  size.rows = std::clamp(std::max(size.rows, minRows), 1, rows);
  return size;
}

}  // namespace wellrun
