#include "decline/ProductionPeriod.h"

#include <chrono>
#include <cstdio>

namespace wellrun {

std::optional<ProductionPeriod> ReadProductionPeriod(std::string_view date) {
  using namespace std::chrono;
  // Up to three fields of digits separated by "/": month, (day,) year.
  const std::size_t first = date.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  date = date.substr(first, date.find_last_not_of(' ') - first + 1);
  int fields[3] = {0, 0, 0};
  std::size_t lengths[3] = {0, 0, 0};
  std::size_t field = 0;
  for (const char c : date) {
    if (c == '/') {
      if (++field == 3) return std::nullopt;
    } else if (c >= '0' && c <= '9' && lengths[field] < 4) {
      fields[field] = fields[field] * 10 + (c - '0');
      ++lengths[field];
    } else {
      return std::nullopt;
    }
  }
  const bool daily = field == 2;
  const std::size_t yearField = daily ? 2 : 1;
  if (field == 0 || lengths[0] < 1 || lengths[0] > 2 || lengths[yearField] != 4) {
    return std::nullopt;
  }
  if (daily && (lengths[1] < 1 || lengths[1] > 2)) return std::nullopt;
  const year_month_day start{year{fields[yearField]}, month{static_cast<unsigned>(fields[0])},
                             day{static_cast<unsigned>(daily ? fields[1] : 1)}};
  if (!start.ok()) return std::nullopt;
  const long firstDay = sys_days{start}.time_since_epoch().count();
  if (daily) return ProductionPeriod{firstDay, 1};
  const sys_days next{start.year() / start.month() / day{1} + months{1}};
  return ProductionPeriod{firstDay, static_cast<int>(next.time_since_epoch().count() - firstDay)};
}

std::string DailyDateText(long day) {
  using namespace std::chrono;
  const year_month_day date{sys_days{days{day}}};
  char text[24];
  std::snprintf(text, sizeof text, "%u/%02u/%04d", static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
  return text;
}

}  // namespace wellrun
