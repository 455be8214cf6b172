#include "plots/AxisTicks.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace wellrun {

namespace {

constexpr int MaxLinearLabels = 10;
// A value this close to a power of ten (as a share of a decade) is on it.
constexpr double DecadeSlack = 1e-9;

// 1, 2 or 5 times a power of ten: the steps in increasing order from one
// below `least`.
struct RoundSteps {
  explicit RoundSteps(double least) { power = std::pow(10.0, std::floor(std::log10(least)) - 1); }
  double Next() {
    const double step = Mantissas[index] * power;
    if (++index == Mantissas.size()) {
      index = 0;
      power *= 10;
    }
    return step;
  }
  static constexpr std::array<double, 3> Mantissas = {1, 2, 5};
  double power;
  std::size_t index = 0;
};

// The labelled lines of a linear axis at every whole step from first to last
// (in steps).
std::vector<Tick> StepTicks(double first, double last, double step) {
  std::vector<Tick> ticks;
  for (double n = first; n <= last; ++n) {
    const double value = n * step;
    ticks.push_back({value == 0 ? 0.0 : value, AxisNumberText(value, step)});
  }
  return ticks;
}

// The step a linear axis from lo to hi takes: the least whose labels, counted
// by `labels(step)`, are at most `most`.
template <typename Count>
double LinearStep(double lo, double hi, int most, Count labels) {
  RoundSteps steps((hi - lo) / most);
  for (;;) {
    const double step = steps.Next();
    if (labels(step) <= most) return step;
  }
}

}  // namespace

std::string AxisNumberText(double value, double step) {
  if (!std::isfinite(value)) return "";
  if (std::abs(value) >= 1e15) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    return text;
  }
  int decimals = 0;
  if (step > 0 && step < 1) {
    decimals = std::min(12, static_cast<int>(std::ceil(-std::log10(step) - DecadeSlack)));
  }
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.*f", decimals, std::abs(value));
  const std::string text = digits;
  const std::size_t point = std::min(text.find('.'), text.size());
  std::string out;
  for (std::size_t i = 0; i < point; ++i) {
    if (i > 0 && (point - i) % 3 == 0) out += ',';
    out += text[i];
  }
  out += text.substr(point);
  const bool zero = out.find_first_not_of("0.,") == std::string::npos;
  return value < 0 && !zero ? "-" + out : out;
}

AxisLayout LinearAxis(double lo, double hi, int mostLabels) {
  if (!(hi > lo)) {
    if (lo == 0 || !std::isfinite(lo)) {
      lo = 0;
      hi = 1;
    } else if (lo > 0) {
      hi = lo;
      lo = 0;
    } else {
      hi = 0;
    }
  }
  const double step = LinearStep(
      lo, hi, mostLabels, [&](double s) { return std::ceil(hi / s) - std::floor(lo / s) + 1; });
  const double first = std::floor(lo / step);
  const double last = std::ceil(hi / step);
  return {first * step, last * step, false, StepTicks(first, last, step)};
}

AxisLayout LinearAxisBetween(double min, double max) {
  const double step = LinearStep(min, max, MaxLinearLabels, [&](double s) {
    return std::floor(max / s) - std::ceil(min / s) + 1;
  });
  return {min, max, false, StepTicks(std::ceil(min / step), std::floor(max / step), step)};
}

AxisLayout LinearAxisAcross(double lo, double hi, double pixels, double charPixels) {
  AxisLayout axis;
  for (int most = MaxLinearLabels; most >= 2; --most) {
    axis = LinearAxis(lo, hi, most);
    std::size_t widest = 0;
    for (const Tick& tick : axis.ticks) widest = std::max(widest, tick.label.size());
    const double room =
        static_cast<double>(axis.ticks.size()) * static_cast<double>(widest + 3) * charPixels;
    if (room <= pixels) break;
  }
  return axis;
}

namespace {

// The lines of a logarithmic axis over the decades `first` to `last`
// (powers of ten), kept within min to max.
AxisLayout DecadeAxis(int first, int last, double min, double max, double pixels,
                      double labelPixels) {
  AxisLayout axis{min, max, true, {}};
  const double perDecade = pixels / std::max(1e-9, std::log10(max) - std::log10(min));
  int every = 1;
  while (perDecade * every < labelPixels && every < 1000) ++every;
  // On a short axis the 2 and 5 lines are labelled when the gap between 2
  // and 5 (the narrower one) has room.
  const bool labelMinors = every == 1 && std::log10(max / min) <= 2 + DecadeSlack &&
                           perDecade * std::log10(2.5) >= labelPixels;
  for (int k = first; k <= last; ++k) {
    const double power = std::pow(10.0, k);
    const double mantissas[] = {1, 2, 5};
    for (const double mantissa : mantissas) {
      const double value = mantissa * power;
      if (value < min * (1 - DecadeSlack) || value > max * (1 + DecadeSlack)) continue;
      const bool labelled = mantissa == 1 ? ((k % every) + every) % every == 0 : labelMinors;
      axis.ticks.push_back({value, labelled ? AxisNumberText(value, value) : std::string()});
    }
  }
  return axis;
}

int DecadeBelow(double value) {
  return static_cast<int>(std::floor(std::log10(value) + DecadeSlack));
}

int DecadeAbove(double value) {
  return static_cast<int>(std::ceil(std::log10(value) - DecadeSlack));
}

}  // namespace

AxisLayout LogAxis(double lo, double hi, double pixels, double labelPixels) {
  const int first = DecadeBelow(lo);
  const int last = std::max(DecadeAbove(hi), first + 1);
  return DecadeAxis(first, last, std::pow(10.0, first), std::pow(10.0, last), pixels, labelPixels);
}

AxisLayout LogAxisBetween(double min, double max, double pixels, double labelPixels) {
  return DecadeAxis(DecadeBelow(min), DecadeAbove(max), min, max, pixels, labelPixels);
}

namespace {

using std::chrono::day;
using std::chrono::days;
using std::chrono::month;
using std::chrono::sys_days;
using std::chrono::year;
using std::chrono::year_month_day;

enum class DateUnit { Day, Month, Year };

// One choice of date labels: every `count` units, labels `chars` wide.
struct DateStep {
  DateUnit unit;
  int count;
  int chars;
};

constexpr DateStep DateSteps[] = {
    {DateUnit::Day, 1, 6},    {DateUnit::Day, 2, 6},    {DateUnit::Day, 7, 6},
    {DateUnit::Day, 14, 6},   {DateUnit::Month, 1, 8},  {DateUnit::Month, 2, 8},
    {DateUnit::Month, 3, 8},  {DateUnit::Month, 6, 8},  {DateUnit::Year, 1, 4},
    {DateUnit::Year, 2, 4},   {DateUnit::Year, 5, 4},   {DateUnit::Year, 10, 4},
    {DateUnit::Year, 20, 4},  {DateUnit::Year, 50, 4},  {DateUnit::Year, 100, 4},
    {DateUnit::Year, 200, 4}, {DateUnit::Year, 500, 4}, {DateUnit::Year, 1000, 4},
};

// The room between two date labels, in characters.
constexpr int LabelGap = 3;
// The least room between two minor lines of a date axis, in pixels.
constexpr double MinorLineRoom = 8;

constexpr const char* MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The longest a unit can be, in days: the least room a label of it has.
double ShortestDays(DateUnit unit, int count) {
  switch (unit) {
    case DateUnit::Day: return count;  // the last labelled day of a month leaves as much
    case DateUnit::Month: return count == 1 ? 28 : count * 30.0 - 3;
    case DateUnit::Year: return count * 365.0;
  }
  return 1;
}

// Whether a boundary of the unit starts a labelled step.
bool OnStep(const year_month_day& date, DateUnit unit, int count) {
  switch (unit) {
    case DateUnit::Day: {
      const unsigned d = static_cast<unsigned>(date.day());
      // Labelled days from each month's first, none so late that the next
      // month's first follows too soon.
      if (count == 1) return true;
      return (d - 1) % count == 0 && d <= 29 - static_cast<unsigned>(count);
    }
    case DateUnit::Month: return (static_cast<unsigned>(date.month()) - 1) % count == 0;
    case DateUnit::Year: {
      const int y = static_cast<int>(date.year());
      return ((y % count) + count) % count == 0;
    }
  }
  return false;
}

std::string DateLabel(const year_month_day& date, DateUnit unit) {
  const char* name = MonthNames[static_cast<unsigned>(date.month()) - 1];
  switch (unit) {
    case DateUnit::Day:
      return std::string(name) + " " + std::to_string(static_cast<unsigned>(date.day()));
    case DateUnit::Month:
      return std::string(name) + " " + std::to_string(static_cast<int>(date.year()));
    case DateUnit::Year: return std::to_string(static_cast<int>(date.year()));
  }
  return {};
}

// Every start of a unit (day, month or year) from firstDay to lastDay.
template <typename Visit>
void EachBoundary(double firstDay, double lastDay, DateUnit unit, Visit visit) {
  const auto from = static_cast<long>(std::ceil(firstDay));
  const auto to = static_cast<long>(std::floor(lastDay));
  if (from > to) return;
  year_month_day date{sys_days{days{from}}};
  if (unit == DateUnit::Day) {
    for (long d = from; d <= to; ++d) visit(d, year_month_day{sys_days{days{d}}});
    return;
  }
  // The first month (or year) start on or after firstDay.
  year_month_day start = unit == DateUnit::Month ? date.year() / date.month() / day{1}
                                                 : date.year() / month{1} / day{1};
  if (sys_days{start}.time_since_epoch().count() < from) {
    start = unit == DateUnit::Month
                ? year_month_day{start.year() / start.month() / day{1} + std::chrono::months{1}}
                : year_month_day{(start.year() + std::chrono::years{1}) / month{1} / day{1}};
  }
  for (year_month_day at = start;;) {
    const long d = sys_days{at}.time_since_epoch().count();
    if (d > to) return;
    visit(d, at);
    at = unit == DateUnit::Month
             ? year_month_day{at.year() / at.month() / day{1} + std::chrono::months{1}}
             : year_month_day{(at.year() + std::chrono::years{1}) / month{1} / day{1}};
  }
}

struct MinorStep {
  DateUnit unit;
  int count;  // 0: no minor lines
};

// The minor lines under a step of labels: every month under yearly labels,
// every unit under labels that skip some, fewer under centuries.
MinorStep MinorStepOf(const DateStep& step) {
  if (step.unit == DateUnit::Year) {
    if (step.count == 1) return {DateUnit::Month, 1};
    if (step.count <= 10) return {DateUnit::Year, 1};
    if (step.count == 20) return {DateUnit::Year, 5};
    return {DateUnit::Year, step.count <= 100 ? 10 : 100};
  }
  return {step.unit, step.count == 1 ? 0 : 1};
}

}  // namespace

AxisLayout DateAxis(double firstDay, double lastDay, double pixels, double charPixels) {
  if (!(lastDay > firstDay)) {
    firstDay -= 0.5;
    lastDay = firstDay + 1;
  }
  const double span = lastDay - firstDay;
  const double perDay = pixels / span;
  // The finest step whose labels do not run into each other.
  const DateStep* chosen = &DateSteps[std::size(DateSteps) - 1];
  for (const DateStep& step : DateSteps) {
    if (step.unit == DateUnit::Day && span > 400) continue;
    if (ShortestDays(step.unit, step.count) * perDay >= (step.chars + LabelGap) * charPixels) {
      chosen = &step;
      break;
    }
  }
  AxisLayout axis{firstDay, lastDay, false, {}};
  EachBoundary(firstDay, lastDay, chosen->unit, [&](long d, const year_month_day& date) {
    if (OnStep(date, chosen->unit, chosen->count)) {
      axis.ticks.push_back({static_cast<double>(d), DateLabel(date, chosen->unit)});
    }
  });
  // Minor lines between the labels, where they are far enough apart.
  const MinorStep minor = MinorStepOf(*chosen);
  if (minor.count > 0 && ShortestDays(minor.unit, minor.count) * perDay >= MinorLineRoom) {
    const std::size_t labels = axis.ticks.size();
    std::size_t next = 0;  // the first label not before the boundary
    EachBoundary(firstDay, lastDay, minor.unit, [&](long d, const year_month_day& date) {
      while (next < labels && axis.ticks[next].value < static_cast<double>(d)) ++next;
      const bool labelled = next < labels && axis.ticks[next].value == static_cast<double>(d);
      if (!labelled && OnStep(date, minor.unit, minor.count)) {
        axis.ticks.push_back({static_cast<double>(d), {}});
      }
    });
  }
  std::stable_sort(axis.ticks.begin(), axis.ticks.end(),
                   [](const Tick& a, const Tick& b) { return a.value < b.value; });
  return axis;
}

}  // namespace wellrun
