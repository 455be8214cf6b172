// The time window of a chart chosen by dates: the rows whose date texts equal
// a typed first and last date. Shared by the chart dialogue and the chart
// job, so that both pick the same rows for the same dates.
#pragma once

#include <optional>
#include <string_view>

#include "model/WellTable.h"

namespace wellrun {

// The last row from 1 to recordCount whose date text equals date exactly as
// typed (1/01/1988 does not match 01/01/1988); nothing when no row holds it.
std::optional<int> LastRowDated(const WellTable& table, float recordCount, std::string_view date);

}  // namespace wellrun
