// Two copies of the program saving to the same well at the same moment (two
// terminals, a shared network folder): every row of both ends up in the
// file, a copy never appends silently to a file another copy has since put
// under the same name, and a copy that gives up keeps its typed rows.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/Failure.h"
#include "files/Backups.h"
#include "files/FileSteps.h"
#include "files/HostFiles.h"
#include "model/WellFile.h"
#include "support/FailureCodeOf.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"
#include "support/TempDir.h"
#include "support/WellFixtures.h"
#include "welldata/EnterData.h"

namespace wellrun::testing {
namespace {

constexpr int RowsEach = 150;

// One copy's loop: its rows, one append each, as fast as it can.
int AppendRows(char copy) {
  for (int row = 1; row <= RowsEach; ++row) {
    const std::string record = "\"" + std::string(1, copy) + std::to_string(row) + "\",1,2,3,4\r\n";
    try {
      AppendRecords({"", "WELL1.TXT"}, record);
    } catch (const Failure&) {
      return 1;
    }
  }
  return 0;
}

TEST(ConcurrentSaves, TwoCopiesAppendingAtOnceLoseNoRow) {
  const TempDir dir;
  WriteFileBytes("WELL1.TXT", SampleWell);
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  pid_t copies[2];
  for (int i = 0; i < 2; ++i) {
    copies[i] = ::fork();
    ASSERT_GE(copies[i], 0);
    if (copies[i] == 0) {
      char go = 0;
      ::close(start[1]);
      // Both copies start on the same signal.
      ::_exit(::read(start[0], &go, 1) == 1 ? AppendRows(static_cast<char>('A' + i)) : 2);
    }
  }
  ::close(start[0]);
  ASSERT_EQ(::write(start[1], "gg", 2), 2);
  ::close(start[1]);
  for (const pid_t copy : copies) {
    int status = 0;
    ASSERT_EQ(::waitpid(copy, &status, 0), copy);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a copy's append failed";
  }

  auto content = std::make_unique<WellFileContent>();
  ReadWellFile({"", "WELL1.TXT"}, *content);
  ASSERT_EQ(content->recordCount, 2 + 2 * RowsEach);
  std::map<std::string, int> seen;
  for (int row = 3; row <= 2 + 2 * RowsEach; ++row) ++seen[content->rows[row].date];
  for (const char copy : {'A', 'B'}) {
    for (int row = 1; row <= RowsEach; ++row) {
      EXPECT_EQ(seen[std::string(1, copy) + std::to_string(row)], 1) << copy << row;
    }
  }
  EXPECT_EQ(content->rows[1].date, "1/01/1988") << "the old rows stay first";
}

// Copy A loaded the well; copy B then saved a new well of the same name. A's
// rows must not land in B's well: the append is refused and B's file stays.
TEST(ConcurrentSaves, NoAppendToANewWellSavedByAnotherCopy) {
  const TempDir dir;
  WriteFileBytes("WELL1.TXT", SampleWell);
  auto loadedByA = std::make_unique<WellFileContent>();
  ReadWellFile({"", "WELL1.TXT"}, *loadedByA);

  ReplaceKeepingBackup({"", "WELL1.TXT"}, "\"1/01/1990\",1,2,3,4\r\n");  // copy B
  try {
    AppendRecords({"", "WELL1.TXT"}, "\"3/1988\",2400,14000,270,30\r\n", loadedByA->identity);
    ADD_FAILURE() << "appended to another well";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, 75);
    EXPECT_EQ(failure.detail,
              "WELL1.TXT: replaced on the disk since it was loaded (a new well of that name?); "
              "the rows were not saved");
  }
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), "\"1/01/1990\",1,2,3,4\r\n");
  EXPECT_EQ(ReadFileBytes("WELL1.BAK"), SampleWell);

  // Appended in place, the file stays the one that was loaded.
  auto loaded = std::make_unique<WellFileContent>();
  ReadWellFile({"", "WELL1.TXT"}, *loaded);
  AppendRecords({"", "WELL1.TXT"}, "\"2/1990\",5,6,7,8\r\n", loaded->identity);
  AppendRecords({"", "WELL1.TXT"}, "\"3/1990\",5,6,7,8\r\n", loaded->identity);
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"),
            "\"1/01/1990\",1,2,3,4\r\n\"2/1990\",5,6,7,8\r\n\"3/1990\",5,6,7,8\r\n");
}

// Another program gives the well's name to a new file (written beside it and
// renamed over it) at a chosen moment of an append; the file that had the
// name stays reachable as OLD.TXT. At the moment the rows are written, they
// must be going into the file under the name.
constexpr std::string_view NewWell = "\"1/01/1990\",1,2,3,4\r\n";
constexpr std::string_view TypedRow = "\"3/1988\",2400,14000,270,30\r\n";
FileStep renameAt = FileStep::WaitingForLock;
bool renamed = false;
int holderFd = -1;  // another copy's lock, let go once the name has moved
bool rowsWentElsewhere = false;

void RenameNewWellOverTheName() {
  std::filesystem::create_hard_link("WELL1.TXT", "OLD.TXT");
  WriteFileBytes("WELL1.NEW", NewWell);
  std::filesystem::rename("WELL1.NEW", "WELL1.TXT");
}

void AtStep(FileStep step) {
  if (step == FileStep::Appended && !ReadFileBytes("WELL1.TXT").ends_with(TypedRow)) {
    rowsWentElsewhere = true;
  }
  if (step == renameAt && !renamed) {
    renamed = true;
    RenameNewWellOverTheName();
    if (holderFd >= 0) ::close(std::exchange(holderFd, -1));
  }
}

struct NameMoved {
  const char* name;
  FileStep when;
  bool loadedFirst;  // the interactive program: the rows belong to the file it loaded
};

TEST(ConcurrentSaves, ANameGivenToANewFileNeverSwallowsTheRows) {
  const NameMoved cases[] = {
      {"while the copy waits for the lock, of a loaded well", FileStep::WaitingForLock, true},
      {"while the copy waits for the lock, rows for the name", FileStep::WaitingForLock, false},
      {"once the rows are written, of a loaded well", FileStep::Appended, true},
      {"once the rows are written, rows for the name", FileStep::Appended, false},
  };
  for (const NameMoved& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir dir;
    WriteFileBytes("WELL1.TXT", SampleWell);
    auto loaded = std::make_unique<WellFileContent>();
    ReadWellFile({"", "WELL1.TXT"}, *loaded);
    renameAt = c.when;
    renamed = false;
    rowsWentElsewhere = false;
    if (c.when == FileStep::WaitingForLock) {
      holderFd = ::open("WELL1.TXT", O_RDONLY);
      ASSERT_EQ(::flock(holderFd, LOCK_EX), 0);
    }
    SetFileStepHook(&AtStep);
    std::string failure;
    try {
      AppendRecords({"", "WELL1.TXT"}, TypedRow, c.loadedFirst ? loaded->identity : FileIdentity{});
    } catch (const Failure& thrown) {
      failure = thrown.detail;
    }
    SetFileStepHook(nullptr);
    if (holderFd >= 0) ::close(std::exchange(holderFd, -1));

    EXPECT_TRUE(renamed);
    EXPECT_FALSE(rowsWentElsewhere) << "rows written into a file no longer under the name";
    EXPECT_EQ(ReadFileBytes("OLD.TXT"), SampleWell) << "the file that had the name is as it was";
    if (c.loadedFirst) {
      EXPECT_EQ(failure,
                "WELL1.TXT: replaced on the disk since it was loaded (a new well of that name?); "
                "the rows were not saved");
      EXPECT_EQ(ReadFileBytes("WELL1.TXT"), NewWell);
    } else {
      EXPECT_EQ(failure, "");
      EXPECT_EQ(ReadFileBytes("WELL1.TXT"), std::string(NewWell) + std::string(TypedRow));
    }
    EXPECT_FALSE(std::filesystem::exists(".WR-WELL1.TXT.JNL")) << "no journal left behind";
  }
}

// A copy that cannot get the lock within a few seconds gives up with a
// clear message and changes nothing; it keeps its typed rows, and its next
// save writes them.
TEST(ConcurrentSaves, ALockHeldTooLongIsAClearFailureAndKeepsTheTypedRows) {
  Scenario run;
  LoadDirectly(run, SampleWell);
  int locked[2];
  ASSERT_EQ(::pipe(locked), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const int fd = ::open("WELL1.TXT", O_RDONLY);
    ::flock(fd, LOCK_EX);
    [[maybe_unused]] const auto told = ::write(locked[1], "l", 1);
    ::sleep(30);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(locked[0], &byte, 1), 1);
  const auto began = std::chrono::steady_clock::now();
  for (const char* line : {"A", "M", "2400", "14000", "270", "30", "E", "Y"}) {
    run.keys.TypeLine(line);
  }
  try {
    EnterData(run.console, run.state);
    ADD_FAILURE() << "appended under another copy's lock";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.code, 75);
    EXPECT_EQ(failure.detail, "WELL1.TXT: another copy of the program is saving to it; try again");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(10));
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), SampleWell);

  EXPECT_EQ(run.state.LastUnsavedRow, 3);
  for (const char* line : {"A", "M", "2300", "13000", "250", "35", "E", "Y", "Y"}) {
    run.keys.TypeLine(line);
  }
  EnterData(run.console, run.state);
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), std::string(SampleWell) +
                                            "\"3/1988\",2400,14000,270,30\r\n"
                                            "\"4/1988\",2300,13000,250,35\r\n");
  EXPECT_EQ(run.state.RecordCount, 4);
}

}  // namespace
}  // namespace wellrun::testing
