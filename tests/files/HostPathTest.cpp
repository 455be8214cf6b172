#include <gtest/gtest.h>

#include <string>

#include "files/HostPath.h"
#include "support/FailureCodeOf.h"

namespace wellrun {
namespace {

struct PathCase {
  std::string program;
  std::string host;
};

TEST(HostPathTest, MapsSeparatorsAndDropsTheDrive) {
  const PathCase cases[] = {
      {"", ""},
      {"WELLS\\", "WELLS/"},
      {"C:\\WELLS\\", "/WELLS/"},
      {"c:\\data\\wells\\", "/data/wells/"},
      {"C:", ""},
      {"C:WELLS\\", "WELLS/"},
      {"\\", "/"},
      {"..\\WELLS\\", "../WELLS/"},
      {"/home/eng/wells/", "/home/eng/wells/"},
      {"WELLS:\\", "WELLS:/"},  // only a single letter before the colon is a drive
      {"1:\\X", "1:/X"},
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(HostPath(c.program), c.host) << "program path: " << c.program;
  }
}

TEST(HostPathTest, DirectoryIsReadyForAFileNameToBeAppended) {
  const PathCase cases[] = {
      {"", ""},    // the current directory
      {"C:", ""},  // the current directory of the one drive
      {"C:\\", "/"},
      {"WELLS\\", "WELLS/"},
      {"WELLS", "WELLS/"},  // a hand-written path without its closing "\" is still a directory
  };
  for (const PathCase& c : cases) {
    EXPECT_EQ(HostDirectory(c.program), c.host) << "program directory: " << c.program;
  }
  EXPECT_EQ(OpenableDirectory(""), ".");
  EXPECT_EQ(OpenableDirectory("/WELLS/"), "/WELLS/");
}

TEST(HostPathTest, NulByteWouldCutThePathShortAndIsABadName) {
  const std::string path("WELLS\0..\\..\\", 12);
  EXPECT_EQ(testing::FailureCodeOf([&] { HostPath(path); }), 64);
  EXPECT_EQ(testing::FailureCodeOf([&] { HostDirectory(path); }), 64);
}

// A path from the command line is the host's own: it is split at its last
// "/" only, a drive letter and a backslash being parts of names there.
TEST(HostPathTest, CommandLinePathsSplitAtTheirLastSlash) {
  const struct {
    std::string_view path, directory, name;
  } cases[] = {
      {"WELL3.TXT", "", "WELL3.TXT"},         {"x/WELL3.TXT", "x/", "WELL3.TXT"},
      {"Q:x/WELL3.TXT", "Q:x/", "WELL3.TXT"}, {"a\\b/WELL4.TXT", "a\\b/", "WELL4.TXT"},
      {"/abs/dir/", "/abs/dir/", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitHostPath(c.path).directory, c.directory) << c.path;
    EXPECT_EQ(SplitHostPath(c.path).name, c.name) << c.path;
  }
}

}  // namespace
}  // namespace wellrun
