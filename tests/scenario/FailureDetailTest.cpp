// Every failure says why: below the recovery's message on row 10, row 11
// tells which file, line and item, and what was found there, in grey on
// black. A table of files a user may really have, loaded with menu "1".
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "support/MenuStart.h"
#include "support/OrdinaryUser.h"
#include "support/RecoveryMessage.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

struct DetailCase {
  const char* name;
  std::function<void()> layDown;  // the files besides WELLRUN.CNF
  std::string wellPath;           // as configured
  std::optional<RecoveryMessage> message;
  std::string detail;  // row 11, trailing blanks removed
};

std::function<void()> Well(std::string bytes) {
  return [bytes] { WriteFileBytes("WELL1.TXT", bytes); };
}

// Menu "1", Enter on the first listed well, a key for the message, "7".
void LoadFirstWell(Scenario& run, const DetailCase& c) {
  StartAtMenu(run, SavedConfiguration{.path = c.wellPath});
  c.layDown();
  run.keys.Type("1");
  run.keys.Key(Keys::Enter);
  run.keys.Type("x7");
}

TEST(FailureDetail, FilesAgainstTheLineThatSaysWhy) {
  const DetailCase cases[] = {
      {"a spreadsheet's header row",
       Well("Date,Pressure,Gas,Oil,Water\r\n" + std::string(SampleWell)), "",
       RecoveryMessage::Error,
       "WELL1.TXT line 1, item 2: \"Pressure\" is not a number (failure 13)"},
      {"a sixth column", Well("\"1/1990\",1,2,3,4,31\n\"2/1990\",5,6,7,8,28\n"), "",
       RecoveryMessage::Error,
       "WELL1.TXT line 1, item 6: more than 5 items (date, pressure, gas... (failure 13)"},
      {"an unterminated quote", Well(std::string(SampleWell) + "\"3/1988,2400,14000,270,30\r\n"),
       "", RecoveryMessage::Error, "WELL1.TXT line 3: a quote that is never closed (failure 62)"},
      {"a reading of 1E40", Well("\"1/1990\",2500,1E40,300,20\r\n"), "", RecoveryMessage::Error,
       "WELL1.TXT line 1, item 3: \"1E40\" is too large for a reading (failure 6)"},
      {"2002 records", Well(GeneratedWell(2002)), "", RecoveryMessage::Error,
       "WELL1.TXT: more than 2001 records (a well holds at most 2001) (failure 9)"},
      {"a short last record", Well(std::string(SampleWell) + "\"3/1988\",2400,14000\r\n"), "",
       RecoveryMessage::Error,
       "WELL1.TXT line 3: the record stops after 3 of its 5 items (failure 62)"},
      {"an empty file loads", Well(""), "", std::nullopt, ""},
      {"a missing directory", [] {}, "NOWHERE\\", RecoveryMessage::BadFileName,
       "NOWHERE\\: no such directory (failure 53)"},
      {"no well file in the directory", [] { std::filesystem::create_directory("WELLS"); },
       "WELLS\\", RecoveryMessage::BadFileName, "WELLS\\: no file matches *.TXT (failure 53)"},
      {"a named pipe for a well", [] { ::mkfifo("WELL1.TXT", 0644); }, "", RecoveryMessage::Error,
       "WELL1.TXT: a named pipe, not a file of readings (failure 75)"},
      {"a link to an endless device",
       [] { std::filesystem::create_symlink("/dev/zero", "WELL1.TXT"); }, "",
       RecoveryMessage::Error, "WELL1.TXT: a device, not a file of readings (failure 75)"},
  };
  for (const DetailCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario run;
    LoadFirstWell(run, c);
    EXPECT_EQ(run.Run(), 0);
    if (!c.message) {
      EXPECT_EQ(TimesShown(run, RecoveryMessage::Error), 0);
      EXPECT_EQ(run.state.WorkingFileName, "WELL1   .TXT");
      continue;
    }
    EXPECT_TRUE(ShowedRecoveryMessage(run, *c.message));
    const Screen* shown =
        run.LastFrameWith(c.message == RecoveryMessage::Error ? "* * * * ERROR" : "BAD FILE NAME");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(RowTrimmed(*shown, 11), c.detail);
    EXPECT_TRUE(ColoursAt(*shown, 11, 1, 80, 7, 0)) << "the whole row, grey on black";
  }
}

// Permissions bind an ordinary user (CI runs as root): the run plays in a
// child that gives root up.
TEST(FailureDetail, AFileThatMayNotBeRead) {
  Scenario run;
  const DetailCase c{"no permission", Well(std::string(SampleWell)), "", RecoveryMessage::Error,
                     "WELL1.TXT: permission denied (failure 70)"};
  LoadFirstWell(run, c);
  std::filesystem::permissions(".", std::filesystem::perms::all);
  std::filesystem::permissions("WELLRUN.CNF", std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read |
                                                  std::filesystem::perms::others_read);
  std::filesystem::permissions("WELL1.TXT", std::filesystem::perms::none);
  const int outcome = AsOrdinaryUser([&run, &c] {
    run.Run();
    const Screen& shown = run.Presented(-2);
    return ShowsRecoveryMessage(shown, RecoveryMessage::Error) && RowTrimmed(shown, 11) == c.detail
               ? 0
               : 1;
  });
  EXPECT_EQ(outcome, 0);
}

// The configuration file that exists but cannot be read: the start-up text
// stays as it is and the line below says why; a missing file needs no reason.
TEST(FailureDetail, AConfigurationThatCannotBeRead) {
  const struct {
    std::string bytes;  // empty: no file at all
    std::string detail;
  } cases[] = {
      {"\"ACME\",\"\",X\r\n", "WELLRUN.CNF line 1, item 3: \"X\" is not a number (failure 13)"},
      {"\"ACME\",\"\"\r\n",
       "WELLRUN.CNF line 1: the record stops after 2 of its 3 items (failure 62)"},
      {"", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Scenario run;
    if (!c.bytes.empty()) WriteFileBytes("WELLRUN.CNF", c.bytes);
    run.keys.Type("x");
    run.keys.TypeLine("N");
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0);
    const Screen& shown = run.Presented(0);
    EXPECT_TRUE(ShowsRecoveryMessage(shown, RecoveryMessage::ConfigurationNotFound));
    EXPECT_EQ(RowTrimmed(shown, 11), c.detail);
  }
}

// A detail holds whatever the file held: a control byte in it is a cell like
// any other, shown as its glyph, never sent to the terminal as such.
TEST(FailureDetail, ControlBytesStayCells) {
  Scenario run;
  const DetailCase c{"escape sequence", Well("\"1/1990\",\"\x1b[2J\",2,3,4\r\n"), "",
                     RecoveryMessage::Error, ""};
  LoadFirstWell(run, c);
  EXPECT_EQ(run.Run(), 0);
  const Screen& shown = run.Presented(-2);
  EXPECT_EQ(RowTrimmed(shown, 11),
            "WELL1.TXT line 1, item 2: \"\x1b[2J\" is not a number (failure 13)");
  EXPECT_EQ(shown.At(11, 28).ch, 0x1B);
}

}  // namespace
}  // namespace wellrun::testing
