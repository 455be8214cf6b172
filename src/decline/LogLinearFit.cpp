#include "decline/LogLinearFit.h"

#include <algorithm>
#include <cmath>

namespace wellrun {

LogLinearFit FitLogLinear(const std::vector<HistoryPoint>& points) {
  const double count = static_cast<double>(points.size());
  auto y = [&](std::size_t i) { return points[i].logRate; };
  double meanT = 0, meanY = 0;
  for (std::size_t i = 0; i < points.size(); ++i) meanT += points[i].time, meanY += y(i);
  meanT /= count, meanY /= count;
  double stt = 0, sty = 0, syy = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double dt = points[i].time - meanT, dy = y(i) - meanY;
    stt += dt * dt, sty += dt * dy, syy += dy * dy;
  }
  LogLinearFit fit;
  fit.slope = stt > 0 ? sty / stt : 0;
  fit.intercept = meanY - fit.slope * meanT;
  if (points.size() > 2 && stt > 0) {
    const double sse = std::max(0.0, syy - fit.slope * sty);
    fit.slopeError = std::sqrt(sse / (count - 2) / stt);
  }
  return fit;
}

}  // namespace wellrun
