#include <gtest/gtest.h>

#include "terminal/pictures/ImageFit.h"

namespace wellrun {
namespace {

TEST(ImageFit, LargestFourByThreeBox) {
  const struct {
    int width, height;
    PixelSize box;
  } cases[] = {
      {640, 480, {640, 480}}, {800, 585, {780, 585}}, {1000, 600, {800, 600}},
      {800, 700, {800, 600}}, {1, 1, {1, 1}},         {0, 0, {1, 1}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitDisplayShape(c.width, c.height), c.box) << c.width << "x" << c.height;
  }
}

TEST(ImageFit, CellsKeepTheShapeAndTheTextGridsRoom) {
  const struct {
    int cols, rows, cellWidth, cellHeight, minCols, minRows;
    CellSize box;
  } cases[] = {
      {100, 40, 0, 0, 0, 0, {100, 38}},  // cells twice as high as wide when not known
      {100, 40, 10, 20, 0, 0, {100, 38}}, {100, 40, 9, 20, 0, 0, {100, 34}},
      {200, 50, 0, 0, 80, 25, {133, 50}},  // wide terminal: the shape's width
      {80, 25, 0, 0, 80, 25, {80, 25}},    // the shape would be 67 wide: the grid's 80
      {80, 25, 0, 0, 40, 25, {67, 25}},    // a 40-column grid fits the shape
      {100, 40, 8, 8, 80, 25, {80, 40}},   // square cells
      {60, 20, 0, 0, 80, 25, {60, 20}},    // never beyond the terminal
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FitCells(c.cols, c.rows, c.cellWidth, c.cellHeight, c.minCols, c.minRows), c.box)
        << c.cols << "x" << c.rows << " cells " << c.cellWidth << "x" << c.cellHeight;
  }
}

}  // namespace
}  // namespace wellrun
