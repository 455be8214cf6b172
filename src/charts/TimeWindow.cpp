#include "charts/TimeWindow.h"

#include "base/Rounding.h"

namespace wellrun {

std::optional<int> LastRowDated(const WellTable& table, float recordCount, std::string_view date) {
  // The whole well is searched, so when a date occurs in several rows the
  // last of them wins.
  std::optional<int> found;
  const int count = ToWhole(recordCount);
  for (int row = 1; row <= count; ++row) {
    if (table[row].date == date) found = row;
  }
  return found;
}

}  // namespace wellrun
