// Well files as other programs leave them, appended to and loaded again:
// every row, old and new, comes back, whatever the file's ending was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "files/HostFiles.h"
#include "model/WellFile.h"
#include "support/TempDir.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

// Two monthly rows; the last has water 35, which the checks below read back.
constexpr std::string_view NewRows =
    "\"3/1988\",2400,14000,270,30\r\n\"4/1988\",2300,13000,250,35\r\n";

// SampleWell holds two CR LF records, so each case built on it has four rows after the append.
TEST(AppendAndReload, EveryEndingKeepsEveryRow) {
  const std::string records = std::string(SampleWell);
  const struct {
    const char* ending;
    std::string before;
    std::string after;  // the file's bytes after the append
    float rows;         // rows the file then loads with
  } cases[] = {
      {"CR LF", records, records + std::string(NewRows), 4},
      {"a DOS end-of-file mark", records + "\x1A", records + std::string(NewRows), 4},
      {"a mark and junk after it", records + "\x1A\"junk\",1,2,3,4\r\n",
       records + std::string(NewRows), 4},
      {"no line end after the last record", "\"1/01/1988\",2500,15000,300,20",
       "\"1/01/1988\",2500,15000,300,20\r\n" + std::string(NewRows), 3},
      {"LF line ends", "\"1/01/1988\",2500,15000,300,20\n\"2/1988\",2450,14800,290,25\n",
       "\"1/01/1988\",2500,15000,300,20\n\"2/1988\",2450,14800,290,25\n" + std::string(NewRows), 4},
      {"LF line ends, none after the last",
       "\"1/01/1988\",2500,15000,300,20\n\"2/1988\",2450,14800,290,25",
       "\"1/01/1988\",2500,15000,300,20\n\"2/1988\",2450,14800,290,25\r\n" + std::string(NewRows),
       4},
      {"CR line ends", "\"1/01/1988\",2500,15000,300,20\r",
       "\"1/01/1988\",2500,15000,300,20\r" + std::string(NewRows), 3},
      {"an empty line at the end", records + "\r\n", records + "\r\n" + std::string(NewRows), 4},
      {"an empty file", "", std::string(NewRows), 2},
  };
  // Each case gets its own TempDir, and the relative name WELL1.TXT is written inside it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    const TempDir dir;
    WriteFileBytes("WELL1.TXT", c.before);
    AppendRecords({"", "WELL1.TXT"}, NewRows);
    // The append supplies a CR LF when the last record has no line end, leaves a lone CR as it is
    // because it already ends the line, and drops a DOS end-of-file mark together with anything
    // after it.
    EXPECT_EQ(ReadFileBytes("WELL1.TXT"), c.after);
    auto content = std::make_unique<WellFileContent>();
    ReadWellFile({"", "WELL1.TXT"}, *content);
    // Empty lines are not counted as rows; for example, the single unterminated record plus two
    // new rows gives 3.
    EXPECT_EQ(content->recordCount, c.rows);
    // Rows are indexed from 1, so rows[recordCount] is the last row; with four rows, rows[4] is
    // "4/1988" and rows[3] is "3/1988".
    const int last = static_cast<int>(c.rows);
    EXPECT_EQ(content->rows[last].date, "4/1988");
    EXPECT_EQ(content->rows[last].water, 35);
    EXPECT_EQ(content->rows[last - 1].date, "3/1988");
  }
}

}  // namespace
}  // namespace wellrun::testing
