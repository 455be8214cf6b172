/*
 * Exercises ReadWholeFile, ReplaceFile, AppendRecords, KeepBackup, BackupNameFor and
 * ReplaceKeepingBackup, each given a directory in the program's backslash form plus a short name.
 * Every test gets its own scratch directory and writes into it in host form. It calls the function
 * under test through scratch.Program(), then checks contents and the sorted listing from
 * scratch.Names(). Failures are compared by number through FailureCodeOf, which yields 0 when the
 * call returns normally. FileSizeLimit is a scope guard that makes writes fail within one block,
 * so the paths taken after a failed write can be reached.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "files/Backups.h"
#include "files/HostFiles.h"
#include "support/FailureCodeOf.h"
#include "support/OrdinaryUser.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

using testing::FailureCodeOf;
using Names = std::vector<std::string>;

// Lets no file grow beyond a few bytes while it lives: the one way to make a
// write fail that works for root as well. The signal the host would send for
// it is ignored, so the write just fails.
class FileSizeLimit {
 public:
  // The handler is swapped before the limit is lowered, so a write over the limit is refused
  // rather than ending the test process. Only the soft limit changes and the hard limit stays,
  // which lets the destructor raise it again.
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limited);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  // Restores in reverse order: the limit is raised first, so by the time SIGXFSZ gets its old
  // handler back no write can cross the small limit any more.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  // Limits as they were before construction, soft and hard, written back on destruction.
  rlimit old_{};
  // Handler that std::signal returned, put back on destruction.
  void (*oldHandler_)(int) = nullptr;
};

class HostFilesTest : public ::testing::Test {
 protected:
  // A fresh directory per test; Program() names it in the backslash form the functions take,
  // Host() in the form the host's own calls take.
  testing::TempDir scratch{testing::TempDir::Aside};
};

// A NUL, a Ctrl-Z, a 0xFF byte and CRLF come first, then 200,000 letters, so a stop at a special
// byte or after a short read would show as a shorter result; the empty file must come back as an
// empty string, not as a failure.
TEST_F(HostFilesTest, ReadsTheWholeFileByteForByte) {
  std::string content = "\"1/01/1988\",2500,15000,300,20\r\n";
  content += std::string("\0\x1a\xff\n", 4);
  for (int i = 0; i < 200000; ++i) content += static_cast<char>('A' + i % 26);
  scratch.Write("WELL1.TXT", content);
  EXPECT_EQ(ReadWholeFile({scratch.Program(), "WELL1.TXT"}), content);

  scratch.Write("EMPTY.TXT", "");
  EXPECT_EQ(ReadWholeFile({scratch.Program(), "EMPTY.TXT"}), "");
}

TEST_F(HostFilesTest, FindsTheFileWhateverTheCaseOrPadding) {
  scratch.Write("well1.txt", "lower");
  // Blanks before the dot are padding and letters match in any case, so all four spellings reach
  // the one file written as well1.txt.
  for (const char* name : {"WELL1.TXT", "WELL1   .TXT", "Well1.Txt", "well1.txt"}) {
    EXPECT_EQ(ReadWholeFile({scratch.Program(), name}), "lower") << "name: " << name;
  }
}

// Of three files that differ only in case, a name spelt exactly like one reads that one; otherwise
// WELL1.TXT wins, since uppercase letters come before lowercase in byte order.
TEST_F(HostFilesTest, ExactSpellingWinsAmongNamesThatDifferInCaseOnly) {
  scratch.Write("WELL1.TXT", "upper");
  scratch.Write("Well1.txt", "mixed");
  scratch.Write("well1.txt", "lower");
  EXPECT_EQ(ReadWholeFile({scratch.Program(), "well1.txt"}), "lower");
  EXPECT_EQ(ReadWholeFile({scratch.Program(), "Well1.txt"}), "mixed");
  EXPECT_EQ(ReadWholeFile({scratch.Program(), "WELL1.TXT"}), "upper");
  // No exact spelling: always the first in byte order, never whichever the directory lists first.
  EXPECT_EQ(ReadWholeFile({scratch.Program(), "wELL1.TXT"}), "upper");
}

TEST_F(HostFilesTest, EmptyWellPathIsTheCurrentDirectory) {
  // The test programs run in the build directory; a name that cannot exist there.
  EXPECT_EQ(FailureCodeOf([] { ReadWholeFile({"", "NOSUCH~1.TXT"}); }), 53);
  // An empty directory and a bare drive letter both resolve to the current directory, so the
  // unknown name there fails with the same number as a missing file.
  EXPECT_EQ(FailureCodeOf([] { ReadWholeFile({"C:", "NOSUCH~1.TXT"}); }), 53);
}

TEST_F(HostFilesTest, FailuresCarryTheProgramsNumbers) {
  scratch.Write("PLAIN.TXT", "plain");
  scratch.MakeDirectory("OLD.TXT");
  struct Case {
    std::string directory;
    std::string name;
    int onRead;
    int onWrite;  // replace and append
  };
  const std::string here = scratch.Program();
  // For MISSING.TXT both writes succeed: ReplaceFile creates it and AppendRecords adds to it,
  // which is why it shows in the final listing. A path through a file or a missing directory, a
  // directory under the name, a base over eight characters and a 300-character directory each fail
  // alike for all three calls.
  const Case cases[] = {
      {here, "MISSING.TXT", 53, 0},
      {here + "NOWHERE\\", "WELL1.TXT", 76, 76},
      {here + "PLAIN.TXT\\", "WELL1.TXT", 76, 76},  // a file where a directory should be
      {here, "OLD.TXT", 75, 75},                    // a directory where the file should be
      {here, "TOOLONGNAME.TXT", 64, 64},
      {here + std::string(300, 'D') + "\\", "WELL1.TXT", 64, 64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory + " + " + c.name);
    EXPECT_EQ(FailureCodeOf([&] { ReadWholeFile({c.directory, c.name}); }), c.onRead);
    EXPECT_EQ(FailureCodeOf([&] { ReplaceFile({c.directory, c.name}, "x"); }), c.onWrite);
    EXPECT_EQ(FailureCodeOf([&] { AppendRecords({c.directory, c.name}, "x"); }), c.onWrite);
  }
  // PLAIN.TXT, used as a directory, is untouched, and no call made any entry except MISSING.TXT.
  EXPECT_EQ(scratch.Read("PLAIN.TXT"), "plain");
  EXPECT_EQ(scratch.Names(), (Names{"MISSING.TXT", "OLD.TXT", "PLAIN.TXT"}));
}

// Six escapes (parent references with either separator, a drive prefix, a rooted name and the
// scratch directory's full host path) are tried with all five operations; each of the 30 calls
// must fail with the bad-name number.
TEST_F(HostFilesTest, NoNameReachesOutsideTheWellDirectory) {
  scratch.Write("SECRET.TXT", "secret");
  scratch.MakeDirectory("WELLS");
  const std::string wells = scratch.Program() + "WELLS\\";
  const std::string escapes[] = {
      "..\\SECRET.TXT", "../SECRET.TXT", "..",
      "C:SECRET.TXT",   "\\SECRET.TXT",  scratch.Host() + "SECRET.TXT",
  };
  const std::vector<std::function<void(const std::string&)>> operations = {
      [&](const std::string& name) {
        ReadWholeFile({wells, name});
      },
      [&](const std::string& name) {
        ReplaceFile({wells, name}, "overwritten");
      },
      [&](const std::string& name) {
        AppendRecords({wells, name}, "appended");
      },
      [&](const std::string& name) {
        KeepBackup({wells, name});
      },
      [&](const std::string& name) {
        ReplaceKeepingBackup({wells, name}, "replaced");
      },
  };
  for (const std::string& name : escapes) {
    for (std::size_t op = 0; op < operations.size(); ++op) {
      EXPECT_EQ(FailureCodeOf([&] { operations[op](name); }), 64)
          << "operation " << op << ", name " << name;
    }
  }
  // SECRET.TXT keeps its content and WELLS stays empty, so no operation wrote a file or a backup
  // above or inside the well directory.
  EXPECT_EQ(scratch.Read("SECRET.TXT"), "secret");
  EXPECT_EQ(scratch.Names(), (Names{"SECRET.TXT", "WELLS"}));
  EXPECT_TRUE(std::filesystem::is_empty(scratch.Host() + "WELLS"));
}

TEST_F(HostFilesTest, ReplaceCreatesANewFileUnderTheNameGiven) {
  // The padded name is stored without its blanks.
  ReplaceFile({scratch.Program(), "WELL1   .TXT"}, "\"1/01/1988\",2500,15000,300,20\r\n");
  EXPECT_EQ(scratch.Names(), Names{"WELL1.TXT"});
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "\"1/01/1988\",2500,15000,300,20\r\n");
}

TEST_F(HostFilesTest, ReplaceOverwritesTheExistingFileWhateverItsCaseAndKeepsItsPermissions) {
  // The old content is longer than the new, so reading exactly "new" shows nothing of the old tail
  // is left; the mode 0640 and the lowercase name must both survive.
  scratch.Write("well1.txt", "old content, longer than the new one");
  ::chmod((scratch.Host() + "well1.txt").c_str(), 0640);
  ReplaceFile({scratch.Program(), "WELL1.TXT"}, "new");
  EXPECT_EQ(scratch.Names(), Names{"well1.txt"});
  EXPECT_EQ(scratch.Read("well1.txt"), "new");
  struct stat info {};
  ASSERT_EQ(::stat((scratch.Host() + "well1.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(HostFilesTest, ReplaceThatCannotWriteKeepsTheOldFileWhole) {
  scratch.Write("WELL1.TXT", "old");
  {
    // A 16-byte limit against 4096 bytes makes the write fail with 61; the old content is still
    // whole and no temporary file is listed, so the new bytes never went into the old file itself.
    const FileSizeLimit limit(16);
    EXPECT_EQ(FailureCodeOf([&] {
                ReplaceFile({scratch.Program(), "WELL1.TXT"}, std::string(4096, 'n'));
              }),
              61);
  }
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "old");
  EXPECT_EQ(scratch.Names(), Names{"WELL1.TXT"});  // no temporary file left behind
}

TEST_F(HostFilesTest, ReplaceInAReadOnlyDirectoryKeepsTheOldFile) {
  scratch.Write("WELL1.TXT", "old");
  ::chmod(scratch.Host().c_str(), 0555);
  // Run as an ordinary user because root may write into a 0555 directory anyway; ReplaceFile then
  // fails with 70 and the old file stands.
  EXPECT_EQ(testing::AsOrdinaryUser([&] {
              return FailureCodeOf([&] { ReplaceFile({scratch.Program(), "WELL1.TXT"}, "new"); });
            }),
            70);
  ::chmod(scratch.Host().c_str(), 0755);
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "old");
  EXPECT_EQ(scratch.Names(), Names{"WELL1.TXT"});
}

TEST_F(HostFilesTest, ReplaceOverADirectoryLeavesNoTemporaryFile) {
  scratch.MakeDirectory("OLD.TXT");
  // Fails with 75, and the listing shows only the directory, so no temporary file stays behind.
  EXPECT_EQ(FailureCodeOf([&] { ReplaceFile({scratch.Program(), "OLD.TXT"}, "new"); }), 75);
  EXPECT_EQ(scratch.Names(), Names{"OLD.TXT"});
}

TEST_F(HostFilesTest, AppendCreatesAMissingFileAndAddsAtTheEnd) {
  // The first call creates the file, the second adds after it; both records come back in order
  // with their CRLF.
  AppendRecords({scratch.Program(), "WELL1.TXT"}, "\"1/1988\",1,2,3,4\r\n");
  AppendRecords({scratch.Program(), "WELL1.TXT"}, "\"2/1988\",5,6,7,8\r\n");
  EXPECT_EQ(scratch.Names(), Names{"WELL1.TXT"});
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "\"1/1988\",1,2,3,4\r\n\"2/1988\",5,6,7,8\r\n");
}

TEST_F(HostFilesTest, AppendGoesToTheExistingFileWhateverItsCase) {
  scratch.Write("well1.txt", "1\r\n");
  // The padded uppercase name appends to the existing lowercase file instead of creating a second
  // one.
  AppendRecords({scratch.Program(), "WELL1   .TXT"}, "2\r\n");
  EXPECT_EQ(scratch.Names(), Names{"well1.txt"});
  EXPECT_EQ(scratch.Read("well1.txt"), "1\r\n2\r\n");
}

TEST_F(HostFilesTest, AppendThatStopsHalfWayFailsAndAddsNothing) {
  scratch.Write("WELL1.TXT", "12345");
  {
    // Room for five more bytes: the write is cut short, the next one refused.
    const FileSizeLimit limit(10);
    // The call reports 61 and the file ends as its original five bytes, so whatever part of the
    // cut write reached the file is taken off again.
    EXPECT_EQ(FailureCodeOf([&] {
                AppendRecords({scratch.Program(), "WELL1.TXT"}, std::string(100, 'x'));
              }),
              61);
  }
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "12345");
}

TEST_F(HostFilesTest, DevicesAndPipesBehindAWellsNameAreRefused) {
  // A well file linked to a device or made a named pipe could block for ever
  // or never end: nothing is read from it or written to it.
  ASSERT_EQ(::symlink("/dev/null", (scratch.Host() + "NULL.TXT").c_str()), 0);
  ASSERT_EQ(::symlink("/dev/zero", (scratch.Host() + "ZERO.TXT").c_str()), 0);
  ASSERT_EQ(::mkfifo((scratch.Host() + "PIPE.TXT").c_str(), 0644), 0);
  // Each special entry fails with 75 for reading, appending and keeping a backup, and the listing
  // shows no backup or new file beside them.
  for (const char* name : {"NULL.TXT", "ZERO.TXT", "PIPE.TXT"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FailureCodeOf([&] { ReadWholeFile({scratch.Program(), name}); }), 75);
    EXPECT_EQ(FailureCodeOf([&] { AppendRecords({scratch.Program(), name}, "line\r\n"); }), 75);
    EXPECT_EQ(FailureCodeOf([&] { KeepBackup({scratch.Program(), name}); }), 75);
  }
  EXPECT_EQ(scratch.Names(), (Names{"NULL.TXT", "PIPE.TXT", "ZERO.TXT"}));
}

TEST_F(HostFilesTest, KeepBackupCopiesTheFileBesideIt) {
  scratch.Write("well1.txt", std::string("data\r\n\x1a", 7));
  // The backup name is built in uppercase from the base, whatever the case of the file found; the
  // copy is byte for byte, Ctrl-Z included, and the original is unchanged.
  EXPECT_EQ(KeepBackup({scratch.Program(), "WELL1   .TXT"}), "WELL1.BAK");
  EXPECT_EQ(scratch.Names(), (Names{"WELL1.BAK", "well1.txt"}));
  EXPECT_EQ(scratch.Read("WELL1.BAK"), std::string("data\r\n\x1a", 7));
  EXPECT_EQ(scratch.Read("well1.txt"), std::string("data\r\n\x1a", 7));
}

// A backup that holds other content is never overwritten: each new history
// goes to the next free generation, and one already kept is not kept twice.
TEST_F(HostFilesTest, BackupsAreKeptInGenerations) {
  // Trace: well1.bak holds other content, so "first" goes to BK1; "first" again is found in BK1
  // and that name comes back with no new copy; "older backup" matches well1.bak, named WELL1.BAK;
  // "second" and "third" each take the next free generation.
  scratch.Write("well1.bak", "older backup");
  const struct {
    const char* content;
    const char* backup;    // as the program names it
    const char* hostName;  // as the directory holds it
  } steps[] = {
      {"first", "WELL1.BK1", "WELL1.BK1"},        {"first", "WELL1.BK1", "WELL1.BK1"},
      {"older backup", "WELL1.BAK", "well1.bak"}, {"second", "WELL1.BK2", "WELL1.BK2"},
      {"third", "WELL1.BK3", "WELL1.BK3"},
  };
  for (const auto& step : steps) {
    scratch.Write("WELL1.TXT", step.content);
    // BackupNameFor gives the name KeepBackup will use without copying anything, so both must
    // agree at every step.
    EXPECT_EQ(BackupNameFor({scratch.Program(), "WELL1.TXT"}), step.backup) << step.content;
    EXPECT_EQ(KeepBackup({scratch.Program(), "WELL1.TXT"}), step.backup) << step.content;
    EXPECT_EQ(scratch.Read(step.hostName), step.content);
  }
  EXPECT_EQ(scratch.Read("well1.bak"), "older backup");
  EXPECT_EQ(scratch.Names(),
            (Names{"WELL1.BK1", "WELL1.BK2", "WELL1.BK3", "WELL1.TXT", "well1.bak"}));
}

TEST_F(HostFilesTest, NoBackupIsOverwrittenOnceTenAreInUse) {
  // WELL1.BAK and BK1 to BK9 make ten generations, all differing from WELL1.TXT, so none is free:
  // the name lookup and the replacement both fail with 75, and neither WELL1.TXT nor BK9 changes.
  scratch.Write("WELL1.BAK", "history 0");
  for (int k = 1; k <= 9; ++k) {
    scratch.Write("WELL1.BK" + std::to_string(k), "history " + std::to_string(k));
  }
  scratch.Write("WELL1.TXT", "history 10");
  EXPECT_EQ(FailureCodeOf([&] { BackupNameFor({scratch.Program(), "WELL1.TXT"}); }), 75);
  EXPECT_EQ(FailureCodeOf([&] {
              ReplaceKeepingBackup({scratch.Program(), "WELL1.TXT"}, "new");
            }),
            75);
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "history 10");
  EXPECT_EQ(scratch.Read("WELL1.BK9"), "history 9");
}

TEST_F(HostFilesTest, ReplaceKeepingBackupKeepsTheOldFileFirst) {
  scratch.Write("WELL1.TXT", "old history\r\n");
  // The old content lands in the backup and the new content in the file, and identity.Known()
  // shows the result also carries the file's identity; a file that does not exist yet gets no
  // backup, so backupName is empty.
  const Replacement replaced = ReplaceKeepingBackup({scratch.Program(), "WELL1.TXT"}, "new\r\n");
  EXPECT_EQ(replaced.backupName, "WELL1.BAK");
  EXPECT_EQ(scratch.Read("WELL1.BAK"), "old history\r\n");
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "new\r\n");
  EXPECT_TRUE(replaced.identity.Known());
  EXPECT_EQ(ReplaceKeepingBackup({scratch.Program(), "WELL2.TXT"}, "x").backupName, "");
}

TEST_F(HostFilesTest, KeepBackupOfAMissingFileDoesNothing) {
  // Neither a missing file nor a missing directory counts as a failure here: the empty name says
  // nothing was kept, and nothing was created.
  EXPECT_EQ(KeepBackup({scratch.Program(), "WELL1.TXT"}), "");
  EXPECT_EQ(KeepBackup({scratch.Program() + "NOWHERE\\", "WELL1.TXT"}), "");
  EXPECT_TRUE(scratch.Names().empty());
}

}  // namespace
}  // namespace wellrun
