// Where a model's least-squares fit starts: shapes found by fast searches of
// forms that are linear in all but one parameter, on the readings' middles;
// and, for a curve whose terminal decline begins inside the history, a grid
// over the whole admissible range of both parameters.
#pragma once

#include <vector>

#include "decline/CurveLeastSquares.h"
#include "decline/DeclineHistory.h"
#include "decline/ShapeFamily.h"

namespace wellrun {

// The starting shapes of a model (one, or a few for the stretched and Duong
// forms' grids).
std::vector<ShapePoint> ShapeStarts(const DeclineHistory& history, const ShapeFamily& family);

// The best shape of a grid over the family's whole bounds, on at most about
// a hundred of the points, with the terminal decline.
ShapePoint TerminalGridStart(const FitPoints& points, const ShapeFamily& family, double terminal);

}  // namespace wellrun
