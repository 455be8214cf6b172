// An append is made in place, so the file stays the same file to its user:
// the same permissions, and for a name shared with other names (a hard link,
// a symbolic link) the very same file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "files/HostFiles.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

using Names = std::vector<std::string>;

struct stat StatOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info;
}

TEST(AppendKeepsTheFileItself, PlainFileKeepsItsPermissions) {
  testing::TempDir scratch{testing::TempDir::Aside};
  scratch.Write("WELL1.TXT", "1\r\n");
  ::chmod((scratch.Host() + "WELL1.TXT").c_str(), 0640);
  AppendRecords({scratch.Program(), "WELL1.TXT"}, "2\r\n");
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "1\r\n2\r\n");
  EXPECT_EQ(StatOf(scratch.Host() + "WELL1.TXT").st_mode & 07777, 0640u);
  EXPECT_EQ(scratch.Names(), Names{"WELL1.TXT"}) << "no temporary file left behind";
}

TEST(AppendKeepsTheFileItself, HardLinkedFileIsAppendedInPlace) {
  testing::TempDir scratch{testing::TempDir::Aside};
  scratch.Write("WELL1.TXT", "1\r\n");
  ASSERT_EQ(::link((scratch.Host() + "WELL1.TXT").c_str(), (scratch.Host() + "COPY.TXT").c_str()),
            0);
  AppendRecords({scratch.Program(), "WELL1.TXT"}, "2\r\n");
  EXPECT_EQ(scratch.Read("WELL1.TXT"), "1\r\n2\r\n");
  EXPECT_EQ(scratch.Read("COPY.TXT"), "1\r\n2\r\n") << "both names still show one file";
  EXPECT_EQ(StatOf(scratch.Host() + "WELL1.TXT").st_ino,
            StatOf(scratch.Host() + "COPY.TXT").st_ino);
}

TEST(AppendKeepsTheFileItself, SymbolicLinkStaysALinkToTheAppendedFile) {
  testing::TempDir scratch{testing::TempDir::Aside};
  scratch.MakeDirectory("ARCHIVE");
  scratch.Write("ARCHIVE/WELL1.TXT", "1\r\n");
  ASSERT_EQ(::symlink("ARCHIVE/WELL1.TXT", (scratch.Host() + "WELL1.TXT").c_str()), 0);
  AppendRecords({scratch.Program(), "WELL1.TXT"}, "2\r\n");
  EXPECT_TRUE(S_ISLNK(StatOf(scratch.Host() + "WELL1.TXT").st_mode));
  EXPECT_EQ(scratch.Read("ARCHIVE/WELL1.TXT"), "1\r\n2\r\n");
}

}  // namespace
}  // namespace wellrun
