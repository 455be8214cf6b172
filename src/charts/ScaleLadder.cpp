/*
 * Walks the ladder's rising bounds and takes the first one the reading fits under.
 */
#include "charts/ScaleLadder.h"

namespace wellrun {

float GridStep(float maxReading) {
  for (const ScaleRung& rung : ScaleLadder) {
    if (maxReading <= rung.upTo) return rung.gridStep;
  }
  return TopGridStep;
}

}  // namespace wellrun
