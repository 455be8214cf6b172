// Loading a well beside which an append journal stands: an append cut short
// is undone and the loading screen says so on a detail line (grey on black)
// that waits for a key; a journal that does not fit the well is set aside,
// the well left as it is; a whole append stays, and the loading screen is
// never kept waiting.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/KilledAppend.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

constexpr std::string_view TypedRow = "\"3/1988\",2400,14000,270,30\r\n";
constexpr std::string_view OtherRow = "\"3/1988\",2390,13900,265,31\r\n";
const std::string WellWithJunk = std::string(SampleWell) + "\x1A\"junk\",1,2,3,4\r\n\x1A";

struct JournalAtLoad {
  const char* name;
  std::function<void()> layDown;  // WELL1.TXT and its journal
  std::string notice;             // row 3 of the loading screen; empty: none
  std::string wellAfter;
  float rows;
  const char* hidden;  // what stands beside the well afterwards (or nothing)
};

TEST(InterruptedAppend, TheLoadSaysWhatBecameOfTheJournal) {
  const JournalAtLoad cases[] = {
      {"an append killed once it cut off the end-of-file mark and junk",
       [] {
         WriteFileBytes("WELL1.TXT", WellWithJunk);
         KillAppendAt(FileStep::CutToAppendPoint, "WELL1.TXT", TypedRow);
       },
       "WELL1.TXT: an interrupted append was undone", WellWithJunk, 2, nullptr},
      {"a whole append killed before its journal went",
       [] {
         WriteFileBytes("WELL1.TXT", SampleWell);
         KillAppendAt(FileStep::AppendFlushed, "WELL1.TXT", TypedRow);
       },
       "", std::string(SampleWell) + std::string(TypedRow), 3, nullptr},
      {"a killed append, then another row added by another program",
       [] {
         WriteFileBytes("WELL1.TXT", SampleWell);
         KillAppendAt(FileStep::CutToAppendPoint, "WELL1.TXT", TypedRow);
         const int fd = ::open("WELL1.TXT", O_WRONLY | O_APPEND);
         ASSERT_EQ(::write(fd, OtherRow.data(), OtherRow.size()),
                   static_cast<ssize_t>(OtherRow.size()));
         ::close(fd);
       },
       "WELL1.TXT left as it is; an outdated journal set aside as .WR-WELL1.TXT.ASIDE",
       std::string(SampleWell) + std::string(OtherRow), 3, ".WR-WELL1.TXT.ASIDE"},
  };
  for (const JournalAtLoad& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario run;
    StartAtMenu(run);
    c.layDown();
    run.keys.Type("1");
    run.keys.Key(Keys::Enter);
    if (!c.notice.empty()) run.keys.Type("x");  // answers the notice
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0);

    const Screen* loading = run.LastFrameWith("NOW LOADING FILE:");
    if (c.notice.empty()) {
      EXPECT_EQ(loading, nullptr) << "the loading screen waited for a key";
    } else {
      ASSERT_NE(loading, nullptr);
      EXPECT_EQ(RowTrimmed(*loading, 1), "NOW LOADING FILE:  WELL1   .TXT");
      EXPECT_EQ(RowTrimmed(*loading, 2), "");
      EXPECT_EQ(RowTrimmed(*loading, 3), c.notice);
      EXPECT_TRUE(ColoursAt(*loading, 3, 1, 80, 7, 0)) << "the whole row, grey on black";
      EXPECT_EQ(RowTrimmed(*loading, 4), "");
    }
    EXPECT_EQ(ReadFileBytes("WELL1.TXT"), c.wellAfter);
    EXPECT_EQ(run.state.RecordCount, c.rows);
    EXPECT_FALSE(std::filesystem::exists(".WR-WELL1.TXT.JNL"));
    if (c.hidden != nullptr) {
      EXPECT_TRUE(std::filesystem::exists(c.hidden));
    }
  }
}

}  // namespace
}  // namespace wellrun::testing
