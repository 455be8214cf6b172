#include "decline/ProductionPeriod.h"

#include "formats/WellDate.h"

namespace wellrun {

std::optional<ProductionPeriod> ReadProductionPeriod(std::string_view date) {
  const std::optional<WellDate> read = ReadWellDate(date);
  if (!read) return std::nullopt;
  return ProductionPeriod{read->FirstDay(), read->Days()};
}

std::string DailyDateText(long day) { return WellDateText(DateOfDayNumber(day), false); }

}  // namespace wellrun
