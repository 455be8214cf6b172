// Where a chart goes on the terminal: every graphics mode is shown in the
// 4:3 shape of the screen it was made for, as large as the terminal allows.
#pragma once

namespace wellrun {

struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

struct CellSize {
  int cols = 0;
  int rows = 0;
  bool operator==(const CellSize&) const = default;
};

// The largest 4:3 box within width x height pixels (at least 1 x 1).
PixelSize FitDisplayShape(int width, int height);

// The largest 4:3 box within cols x rows terminal cells of cellWidth x
// cellHeight pixels (0 when not known: cells are then taken as twice as high
// as wide), then widened to minCols and heightened to minRows where the
// terminal has room, so that a text grid's labels keep their columns.
CellSize FitCells(int cols, int rows, int cellWidth, int cellHeight, int minCols = 0,
                  int minRows = 0);

}  // namespace wellrun
