// A bounded-influence fit in log space, by weights found again and again from
// the residuals: Huber's first (a convex loss with one answer, rows beyond
// 1.345 robust deviations counting by their distance rather than its
// square), then Tukey's bisquare from there (rows beyond 4.685 deviations
// weigh nothing). The scale is the median absolute deviation of the least-
// squares residuals, so a few wild rows cannot widen it.
#pragma once

#include <vector>

#include "decline/CurveLeastSquares.h"
#include "decline/ShapeFamily.h"

namespace wellrun {

// The robust standard deviation of residuals: 1.4826 times their median
// absolute deviation from their median, and no less than a hundredth in ln
// (1 %), so that the rounding of an exact history is not taken for its scatter.
double RobustScale(const std::vector<double>& residuals);

// The median of the residuals (reordered in place).
double MedianOf(std::vector<double>& values);

// The robust fit from a least-squares one; the points' weights are left as
// the fit's.
ShapeFit FitRobustly(FitPoints& points, const ShapeFamily& family, double terminal,
                     const ShapeFit& leastSquares);

}  // namespace wellrun
