#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "files/DirectoryListing.h"
#include "support/FailureCodeOf.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

using Entries = std::vector<std::string>;

std::string WorkingDirectory() {
  char buffer[PATH_MAX];
  return ::getcwd(buffer, sizeof buffer) != nullptr ? std::string(buffer) : std::string();
}

class DirectoryListingTest : public ::testing::Test {
 protected:
  testing::TempDir scratch{testing::TempDir::Aside};
};

TEST_F(DirectoryListingTest, ListsMatchingFilesAndDirectoriesInTheFileSystemsOrder) {
  // Host name -> the entry the picker must show for it.
  const std::map<std::string, std::string> listed = {
      {"well1.txt", "WELL1   .TXT      "},    {"WELL2.TXT", "WELL2   .TXT      "},
      {"Well3.Txt", "WELL3   .TXT      "},    {"A.TXT", "A       .TXT      "},
      {"12345678.TXT", "12345678.TXT      "}, {"old.txt", "OLD     .TXT<DIR> "},
      {"link.txt", "LINK    .TXT<DIR> "},  // a link to a directory shows as one
  };
  for (const char* name : {"well1.txt", "WELL2.TXT", "Well3.Txt", "A.TXT", "12345678.TXT"}) {
    scratch.Write(name, "");
  }
  scratch.MakeDirectory("old.txt");
  ASSERT_EQ(::symlink("old.txt", (scratch.Host() + "link.txt").c_str()), 0);
  // Not matching, hidden, or not fitting 8.3: none of these can be picked back.
  for (const char* name : {"NOTES.DAT", "WELL6.TX", "README", "longwellname.txt", "two words.txt",
                           "a.b.txt", ".hidden.txt", "WELL7.TXT~", "W+.TXT"}) {
    scratch.Write(name, "");
  }
  scratch.MakeDirectory("DATA");

  const FileListing listing = ListFiles(scratch.Program(), "*.TXT");

  EXPECT_EQ(listing.header, WorkingDirectory());
  EXPECT_GT(listing.freeBytes, 0.0);
  // The order is the directory's own, as a plain read of it gives the names.
  Entries inDirectoryOrder;
  DIR* directory = ::opendir(scratch.Host().c_str());
  ASSERT_NE(directory, nullptr);
  while (const dirent* entry = ::readdir(directory)) {
    const auto found = listed.find(entry->d_name);
    if (found != listed.end()) inDirectoryOrder.push_back(found->second);
  }
  ::closedir(directory);
  EXPECT_EQ(listing.entries, inDirectoryOrder);
  EXPECT_EQ(listing.entries.size(), listed.size());
}

TEST_F(DirectoryListingTest, NothingToListGivesTheHeaderAlone) {
  scratch.Write("NOTES.DAT", "");
  scratch.Write("longwellname.txt", "");
  const struct {
    std::string directory;
    std::string why;
  } cases[] = {
      {"", ": no file matches *.TXT"},
      {"NOWHERE\\", "NOWHERE\\: no such directory"},
      {"NOTES.DAT\\", "NOTES.DAT\\: no such directory"},  // a file, not a directory
  };
  for (const auto& c : cases) {
    const std::string directory = scratch.Program() + c.directory;
    const FileListing listing = ListFiles(directory, "*.TXT");
    EXPECT_EQ(listing.header, WorkingDirectory()) << directory;
    EXPECT_TRUE(listing.entries.empty()) << directory;
    EXPECT_EQ(listing.freeBytes, 0.0) << directory;
    EXPECT_EQ(listing.whyEmpty, scratch.Program() + c.why);
  }
}

// Names that differ only in case are one 8.3 name: listed once, as the file
// a load of that name opens (the one spelt in capitals when there is one).
TEST_F(DirectoryListingTest, NamesDifferingOnlyInCaseAreListedOnce) {
  scratch.Write("dup.txt", "");
  scratch.MakeDirectory("DUP.TXT");
  scratch.Write("Other.Txt", "");
  scratch.Write("OTHER.txt", "");
  const FileListing listing = ListFiles(scratch.Program(), "*.TXT");
  Entries sorted = listing.entries;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (Entries{"DUP     .TXT<DIR> ", "OTHER   .TXT      "}));
}

TEST_F(DirectoryListingTest, EmptyWellPathListsTheCurrentDirectory) {
  scratch.Write("WELL1.TXT", "");
  scratch.Enter();
  for (const char* directory : {"", "C:"}) {
    const FileListing listing = ListFiles(directory, "*.TXT");
    EXPECT_EQ(listing.header + "/", std::filesystem::canonical(scratch.Host()).string() + "/");
    EXPECT_EQ(listing.entries, Entries{"WELL1   .TXT      "}) << "directory: " << directory;
  }
}

TEST_F(DirectoryListingTest, PatternThatIsNotOneShortNameIsABadName) {
  EXPECT_EQ(testing::FailureCodeOf([&] { ListFiles(scratch.Program(), "..\\*.TXT"); }), 64);
}

}  // namespace
}  // namespace wellrun
