// A field's daily production export of the shape operators publish, for the
// import's tests and benchmark: 7 wellbores, 15,634 rows, 24 columns (most of
// them of no use to a well file), dates such as 07-Apr-14, volumes with
// quoted thousands separators, empty pressure cells, hours on stream, and
// two injectors whose rows hold no production. Made the same every time.
#pragma once

#include <string>
#include <vector>

namespace wellrun::testing {

// One day of one wellbore as the export writes it; volumes in hundredths,
// so that the text and the numbers are exactly the same.
struct FieldDay {
  std::string well;  // the wellbore's name (NPD_WELL_BORE_NAME)
  int year = 0;
  int month = 0;
  int day = 0;
  long long oil = 0;  // BORE_OIL_VOL, Sm3 x 100
  long long gas = 0;  // BORE_GAS_VOL, Sm3 x 100
  long long water = 0;
  long long pressure = -1;  // AVG_DOWNHOLE_PRESSURE, bar x 100; -1 for an empty cell
  int hours = 24;           // ON_STREAM_HRS
  bool injection = false;   // a row of water injection: no production cells
};

std::vector<FieldDay> FieldDays();

// The export's bytes: a header row and one line per day, CR LF ends.
std::string FieldExportText(const std::vector<FieldDay>& days);

}  // namespace wellrun::testing
