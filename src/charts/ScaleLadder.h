// The step between the grid lines and labels of a linear chart, chosen by
// the largest reading of the well.
#pragma once

#include <array>

namespace wellrun {

// One rung: readings above the previous rung's bound, up to this bound, get
// this step (a tenth of the bound).
struct ScaleRung {
  float upTo;
  float gridStep;
};

inline constexpr std::array<ScaleRung, 13> ScaleLadder = {{
    {10, 1},
    {25, 2.5F},
    {50, 5},
    {100, 10},
    {250, 25},
    {500, 50},
    {1000, 100},
    {2500, 250},
    {5000, 500},
    {10000, 1000},
    {25000, 2500},
    {50000, 5000},
    {100000, 10000},
}};
// Everything above the last rung.
inline constexpr float TopGridStep = 25000;

// The GridStep for a MaxReading. A MaxReading below 1 (a well whose readings
// are all 0, or all negative) gets the step of the lowest rung, 1, so that its
// chart can still be drawn.
float GridStep(float maxReading);

}  // namespace wellrun
