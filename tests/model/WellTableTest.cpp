// The gas-oil ratio of a row: gas over oil, 0 when either is exactly 0, and
// signed as the readings are (an allocation correction may be negative).
#include <gtest/gtest.h>

#include "model/WellTable.h"

namespace wellrun {
namespace {

TEST(WellTable, GasOilRatio) {
  const struct {
    float gas, oil, gor;
  } cases[] = {
      {15000, 300, 50}, {15000, 0, 0},  {0, 300, 0},   {0, 0, 0},        {-100, 50, -2},
      {100, -50, -2},   {-100, -50, 2}, {-0.0F, 5, 0}, {1, 3, 1.0F / 3},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Gor(WellRecord{"1/1990", 0, c.gas, c.oil, 0}), c.gor) << c.gas << " / " << c.oil;
  }
}

}  // namespace
}  // namespace wellrun
