// Saves that the disk refuses: a full disk, a read-only well directory and a
// well directory removed after the well was loaded. Each save of the
// configuration, of appended rows or of a new well ends in the error message
// and the menu, leaves every file as it was, and keeps what was typed and
// loaded in memory.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>

#include "support/PrivateMounts.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

namespace fs = std::filesystem;

// The directory the program runs in (its WELLRUN.CNF and its well directory
// WELLS below it), made a small full disk or read-only by a mount over it.
class ProgramDirectory {
 public:
  enum class Kind { Plain, FullDisk, ReadOnly };

  // Lays down the configuration and the sample well, then enters the directory.
  explicit ProgramDirectory(Kind kind) : path_(fs::current_path() / "DISK") {
    fs::create_directory(path_);
    if (kind == Kind::FullDisk) {
      if (::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") != 0) return;
      mounted_ = true;
    }
    LayDownFiles();
    if (kind == Kind::FullDisk) FillTheDisk();
    if (kind == Kind::ReadOnly) {
      if (::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr) != 0) return;
      mounted_ = true;
      const unsigned long readOnly = MS_REMOUNT | MS_BIND | MS_RDONLY;
      if (::mount(nullptr, path_.c_str(), nullptr, readOnly, nullptr) != 0) return;
    }
    fs::current_path(path_);  // after the mount, so the program works on it
    ready_ = true;
  }
  ~ProgramDirectory() {
    std::error_code ignored;
    fs::current_path(path_.parent_path(), ignored);
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  ProgramDirectory(const ProgramDirectory&) = delete;
  ProgramDirectory& operator=(const ProgramDirectory&) = delete;

  bool Ready() const { return ready_; }

 private:
  void LayDownFiles() const {
    WriteFileBytes(path_ / "WELLRUN.CNF", ConfigurationLine("ACME", "WELLS\\", 3));
    fs::create_directory(path_ / "WELLS");
    WriteFileBytes(path_ / "WELLS" / "WELL1.TXT", SampleWell);
  }

  // Writes a filler file until the disk refuses more.
  void FillTheDisk() const {
    std::FILE* filler = std::fopen((path_ / "FILL.DAT").c_str(), "wb");
    if (filler == nullptr) return;
    const std::string page(4096, 'F');
    while (std::fwrite(page.data(), 1, page.size(), filler) == page.size() &&
           std::fflush(filler) == 0) {
    }
    std::fclose(filler);
  }

  fs::path path_;
  bool mounted_ = false;
  bool ready_ = false;
};

// Every file below the current directory, by relative path, with its content.
std::map<std::string, std::string> FilesBelowHere() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(".")) {
    if (!entry.is_regular_file()) continue;
    files[entry.path().lexically_relative(".").string()] = ReadFileBytes(entry.path());
  }
  return files;
}

enum class Save { Configuration, AppendedRows, NewWell };

struct Case {
  const char* name;
  ProgramDirectory::Kind directory;
  bool removeWellsBeforeSaving;
  Save save;
  int failure;  // the number the recovery keeps in ErrorCode
};

std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class FailedSave : public ::testing::TestWithParam<Case> {};

TEST_P(FailedSave, ShowsTheErrorAndLosesNothing) {
  const Case& c = GetParam();
  Scenario run;
  if (c.directory != ProgramDirectory::Kind::Plain && !InPrivateMountNamespace()) {
    GTEST_SKIP() << "mounting a full or read-only disk needs root";
  }
  ProgramDirectory directory(c.directory);
  if (!directory.Ready()) GTEST_SKIP() << "the disk could not be mounted here";
  const auto filesBefore = FilesBelowHere();

  // To the menu, with WELL1 loaded from WELLS\.
  run.keys.TypeLine("N");
  run.keys.Type("1");
  run.keys.Key(Keys::Enter);
  switch (c.save) {
    case Save::Configuration:
      run.keys.Type("6");
      for (const char* line : {"Y", "NEW NAME", "", "", "S"}) run.keys.TypeLine(line);
      break;
    case Save::AppendedRows:
      run.keys.Type("4");
      for (const char* line : {"A", "M", "2400", "14000", "270", "30", "E", "Y"}) {
        run.keys.TypeLine(line);
      }
      break;
    case Save::NewWell:
      run.keys.Type("5");
      for (const char* line : {"well1", "1/01/1990", "1", "2", "3", "4", "C"}) {
        run.keys.TypeLine(line);
      }
      break;
  }
  run.keys.Type("x");  // answers the recovery's message
  run.keys.Type("7");
  if (c.removeWellsBeforeSaving) {
    // The well directory goes away while the last question waits for its answer.
    run.keys.onPresent = [](const Screen& screen, const Graphics*) {
      for (int row = 1; row <= screen.Rows(); ++row) {
        const std::string line = screen.RowText(row);
        if (line.find("Would you like to save new data") != std::string::npos ||
            line.find("<C> to Continue") != std::string::npos) {
          std::error_code ignored;
          fs::remove_all("WELLS", ignored);
        }
      }
    };
  }
  EXPECT_EQ(run.Run(), 0);

  const Screen* message = run.LastFrameWith("* * * * ERROR * * * *");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(TextAt(*message, 10, 25, 21), "* * * * ERROR * * * *");
  EXPECT_TRUE(ColoursAt(*message, 10, 25, 21, 14, 4));
  EXPECT_EQ(run.LastFrameWith("BAD FILE NAME"), nullptr);
  EXPECT_EQ(run.state.ErrorCode, c.failure);
  EXPECT_EQ(TextAt(run.Presented(-1), 13, 1, 11), "SELECTION: ") << "the menu follows the message";

  // Nothing written, nothing left behind.
  auto filesExpected = filesBefore;
  if (c.removeWellsBeforeSaving) filesExpected.erase("WELLS/WELL1.TXT");
  EXPECT_EQ(FilesBelowHere(), filesExpected);

  // Nothing lost in memory: what was loaded and what was typed.
  const ProgramState& state = run.state;
  EXPECT_EQ(state.RecordCount, 2);
  EXPECT_EQ(state.MaxReading, 15000);
  EXPECT_EQ(state.WellTable[1].date, "1/01/1988");
  EXPECT_EQ(state.WellTable[2].date, "2/1988");
  EXPECT_EQ(state.WorkingFileName, "WELL1   .TXT");
  EXPECT_EQ(state.Configuration.CompanyName, c.save == Save::Configuration ? "NEW NAME" : "ACME");
  EXPECT_EQ(state.Configuration.WellPath, "WELLS\\");
  if (c.save == Save::AppendedRows) {
    EXPECT_EQ(state.LastNewRow, 3);
    EXPECT_EQ(state.LastUnsavedRow, 3) << "kept for the next save";
    const WellRecord& typed = state.WellTable[3];
    EXPECT_EQ(typed.date, "3/1988");
    EXPECT_EQ(typed.pressure, 2400);
    EXPECT_EQ(typed.water, 30);
  }
}

using Kind = ProgramDirectory::Kind;
INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSave,
    ::testing::Values(Case{"FullDiskConfiguration", Kind::FullDisk, false, Save::Configuration, 61},
                      Case{"FullDiskAppend", Kind::FullDisk, false, Save::AppendedRows, 61},
                      Case{"FullDiskNewWell", Kind::FullDisk, false, Save::NewWell, 61},
                      Case{"ReadOnlyConfiguration", Kind::ReadOnly, false, Save::Configuration, 70},
                      Case{"ReadOnlyAppend", Kind::ReadOnly, false, Save::AppendedRows, 70},
                      Case{"ReadOnlyNewWell", Kind::ReadOnly, false, Save::NewWell, 70},
                      Case{"VanishedDirectoryAppend", Kind::Plain, true, Save::AppendedRows, 76},
                      Case{"VanishedDirectoryNewWell", Kind::Plain, true, Save::NewWell, 76}),
    [](const ::testing::TestParamInfo<Case>& testInfo) {
      return std::string(testInfo.param.name);
    });

}  // namespace
}  // namespace wellrun::testing
