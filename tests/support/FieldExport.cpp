/*
 * Builds a repeatable daily production table for seven wellbores and renders it as comma-separated
 * export text. FieldDays walks each wellbore's calendar days from its first date, drawing hours,
 * volumes and pressure from a seeded generator. FieldExportText turns those days into rows and
 * fills the columns FieldDay does not hold from its own generator, which starts at the same seed.
 * Both depend only on the order of draws, so adding, removing or reordering a draw changes every
 * later value. Hundredths formats the scaled integers and quotes grouped thousands.
 */
#include "support/FieldExport.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace wellrun::testing {

namespace {

// The same numbers every run.
class Numbers {
 public:
  // Multiplies and adds on 64 bits, wrapping modulo 2^64, and returns the state shifted right by
  // 33, so every value is below 2^31.
  std::uint32_t Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state_ >> 33);
  }
  // Takes the next value modulo limit, so limit must be above zero; for example, Below(100) gives
  // 0 to 99.
  long long Below(long long limit) { return static_cast<long long>(Next() % limit); }

 private:
  // Every Numbers object starts from this seed, so each one yields the same sequence.
  std::uint64_t state_ = 20140407;
};

// A wellbore's first date and its count of days; an injector has only injection rows.
struct Wellbore {
  const char* name;
  int code;
  int firstYear, firstMonth, firstDay;
  int days;
  bool injector;
};

constexpr Wellbore Wellbores[] = {
    {"7/11-A-1 C", 7405, 2014, 4, 7, 746, false},   {"7/11-A-11", 7078, 2013, 7, 8, 1165, false},
    {"7/11-A-12", 5599, 2007, 9, 1, 3056, false},   {"7/11-A-14", 5351, 2007, 9, 1, 3056, false},
    {"7/11-A-15 D", 7289, 2014, 1, 12, 978, false}, {"7/11-A-4", 5693, 2007, 9, 1, 3327, true},
    {"7/11-A-5", 5769, 2007, 9, 1, 3306, true},
};

// Splits hundredths into whole and cents, so 123456 gives "1234.56", or "\"1,234.56\"" when
// grouped; grouping starts at 1000.
std::string Hundredths(long long value, bool grouped) {
  char text[48];
  const long long whole = value / 100;
  const auto cents = static_cast<int>(value % 100);
  if (!grouped || whole < 1000) {
    std::snprintf(text, sizeof text, "%lld.%02d", whole, cents);
    return text;
  }
  // "90,439.09" in quotes, as exports write a number with thousands.
  std::snprintf(text, sizeof text, "\"%lld,%03lld.%02d\"", whole / 1000, whole % 1000, cents);
  // Overwrites the text with two separators, so whole 1234567 gives "\"1,234,567.xx\"".
  if (whole >= 1000000) {
    std::snprintf(text, sizeof text, "\"%lld,%03lld,%03lld.%02d\"", whole / 1000000,
                  whole / 1000 % 1000, whole % 1000, cents);
  }
  return text;
}

}  // namespace

std::vector<FieldDay> FieldDays() {
  using namespace std::chrono;
  Numbers numbers;
  std::vector<FieldDay> days;
  for (const Wellbore& bore : Wellbores) {
    const sys_days first{year{bore.firstYear} / bore.firstMonth / bore.firstDay};
    double oil = 2000 + static_cast<double>(numbers.Below(3000));  // a day's oil at first, Sm3
    // For a 746-day producer, 746*9/10 = 671, so the 74 rows with i from 672 to 745 are injection
    // rows.
    for (int i = 0; i < bore.days; ++i) {
      // Adding whole days to sys_days carries the date across month ends and leap days.
      const year_month_day date{first + std::chrono::days{i}};
      FieldDay day;
      day.well = bore.name;
      day.year = static_cast<int>(date.year());
      day.month = static_cast<int>(static_cast<unsigned>(date.month()));
      day.day = static_cast<int>(static_cast<unsigned>(date.day()));
      // The last tenth of a producer's life: turned into an injector.
      day.injection = bore.injector || i > bore.days * 9 / 10;
      // 5 draws in 100 give 0 hours (shut in), 7 in 100 give 1 to 23 hours, and the rest give 24.
      const long long draw = numbers.Below(100);
      day.hours = draw < 5 ? 0 : draw < 12 ? static_cast<int>(1 + numbers.Below(23)) : 24;
      // Injection and shut-in days keep oil, gas and water at 0, and the decline applies only on
      // producing days.
      if (!day.injection && day.hours > 0) {
        const double share = day.hours / 24.0;
        // For example, oil 3000 at 12 hours gives share 0.5, so 150000 plus 0 to 99, which is
        // 1500.00 to 1500.99.
        day.oil = static_cast<long long>(oil * share * 100) + numbers.Below(100);
        day.gas = day.oil * (140 + numbers.Below(20));
        day.water = static_cast<long long>(i * 10 * share) * 10 + numbers.Below(100);
        oil *= 0.9994;
      }
      // On 85 days in 100 the pressure is 180.00 to 299.99; on the other days it stays -1 and the
      // cell is empty.
      if (numbers.Below(100) >= 15) day.pressure = 18000 + numbers.Below(12000);
      days.push_back(day);
    }
  }
  return days;
}

std::string FieldExportText(const std::vector<FieldDay>& days) {
  constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string text =
      "DATEPRD,WELL_BORE_CODE,NPD_WELL_BORE_CODE,NPD_WELL_BORE_NAME,NPD_FIELD_CODE,"
      "NPD_FIELD_NAME,NPD_FACILITY_CODE,NPD_FACILITY_NAME,ON_STREAM_HRS,AVG_DOWNHOLE_PRESSURE,"
      "AVG_DOWNHOLE_TEMPERATURE,AVG_DP_TUBING,AVG_ANNULUS_PRESS,AVG_CHOKE_SIZE_P,AVG_CHOKE_UOM,"
      "AVG_WHP_P,AVG_WHT_P,DP_CHOKE_SIZE,BORE_OIL_VOL,BORE_GAS_VOL,BORE_WAT_VOL,BORE_WI_VOL,"
      "FLOW_KIND,WELL_TYPE\r\n";
  text.reserve(days.size() * 160);
  // An independent generator that repeats FieldDays' sequence from the start, so the extra columns
  // are fixed too.
  Numbers numbers;
  for (const FieldDay& day : days) {
    int code = 0;
    for (const Wellbore& bore : Wellbores) {
      // A name not in the table leaves code 0.
      if (day.well == bore.name) code = bore.code;
    }
    char date[16];
    // Day 7, month 4, year 2014 gives "07-Apr-14"; month must be 1 to 12.
    std::snprintf(date, sizeof date, "%02d-%s-%02d", day.day, Months[day.month - 1],
                  day.year % 100);
    // An empty pressure cell also leaves the temperature cell after it empty.
    const std::string pressure = day.pressure < 0 ? "" : Hundredths(day.pressure, false);
    const bool flowing = day.hours > 0;
    text += std::string(date) + ",NO " + day.well + "," + std::to_string(code) + "," + day.well +
            ",3420717,VALE,369304,VALE-A," + std::to_string(day.hours) + "," + pressure + "," +
            (pressure.empty() ? "" : Hundredths(9000 + numbers.Below(2000), false)) + "," +
            (flowing ? Hundredths(numbers.Below(20000), false) : "") + "," +
            Hundredths(numbers.Below(3000), false) + "," +
            (flowing ? Hundredths(numbers.Below(10000), false) : "0") + ",%," +
            Hundredths(3000 + numbers.Below(6000), false) + "," +
            Hundredths(numbers.Below(8000), false) + "," + Hundredths(numbers.Below(500), false) +
            ",";
    // Injection rows leave oil, gas and water empty and give BORE_WI_VOL 2000.00 to 9999.99, which
    // is always quoted because its whole part is at least 2000.
    if (day.injection) {
      text += ",,," + Hundredths(200000 + numbers.Below(800000), true) + ",injection,WI\r\n";
    } else {
      text += Hundredths(day.oil, true) + "," + Hundredths(day.gas, true) + "," +
              Hundredths(day.water, true) + ",,production,OP\r\n";
    }
  }
  return text;
}

}  // namespace wellrun::testing
