#include <gtest/gtest.h>

#include <string>

#include "base/Ascii.h"
#include "files/ShortFileName.h"
#include "support/FailureCodeOf.h"

namespace wellrun {
namespace {

struct NameCase {
  std::string given;
  std::string file;
};

TEST(ShortFileNameTest, ValidNamesLosePaddingOnly) {
  const NameCase cases[] = {
      {"WELL1.TXT", "WELL1.TXT"},
      {"WELL1   .TXT", "WELL1.TXT"},  // eight characters read off the screen plus ".TXT"
      {"12345678.TXT", "12345678.TXT"},
      {"well1.txt", "well1.txt"},  // case is kept; matching ignores it
      {"W.T", "W.T"},
      {"README", "README"},
      {"README  ", "README"},
      {"A!#$%&'(.)-@", "A!#$%&'(.)-@"},
      {"{X}~^_`.TXT", "{X}~^_`.TXT"},
      {"WELL1.BAK", "WELL1.BAK"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(ShortFileName(c.given), c.file) << "name: " << c.given;
  }
}

TEST(ShortFileNameTest, AnythingButOneShortNameIsABadName) {
  const std::string rejected[] = {
      "",
      ".TXT",
      "        .TXT",  // a blank screen area picked
      "123456789.TXT",
      "LONGWELLNAME.TXT",
      "WELL1.TEXT",
      "WELL 1.TXT",
      " WELL1.TXT",
      "WELL1.TXT ",
      "WELL1.DAT.TXT",  // a new well typed with an extension of its own
      "WELL1.",
      ".",
      "..",
      "..\\WELL1.TXT",
      "../WELL1.TXT",
      "SUB\\WELL1.TXT",
      "SUB/WELL1.TXT",
      "\\WELL1.TXT",
      "C:WELL1.TXT",
      "C:\\WELLS.TXT",  // the header line of the listing picked
      "/work/ma.TXT",
      "WELL\x01.TXT",
      "WELL\t.TXT",
      "WELL\x7f.TXT",
      std::string("WE\0LL.TXT", 9),
      "WELL*.TXT",
      "WELL?.TXT",
      "WE\"LL.TXT",
      "W<>|.TXT",
      "W+,;=.TXT",
      "W[1].TXT",
      "\x80WELL.TXT",  // a code-page letter the host would store differently
  };
  for (const std::string& name : rejected) {
    EXPECT_EQ(testing::FailureCodeOf([&] { ShortFileName(name); }), 64) << "name: " << name;
  }
}

TEST(ShortFileNameTest, DirectoryEntriesMustFitExactly) {
  const auto well = SplitShortName("well1.txt");
  ASSERT_TRUE(well.has_value());
  EXPECT_EQ(well->base, "well1");
  EXPECT_EQ(well->extension, "txt");

  const auto bare = SplitShortName("README");
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->base, "README");
  EXPECT_EQ(bare->extension, "");

  // An entry holding blanks cannot be picked back off the screen as itself.
  for (const char* name :
       {"WELL1   .TXT", "WELL1 .TXT", "longwellname.txt", "a.b.txt", ".hidden"}) {
    EXPECT_FALSE(SplitShortName(name).has_value()) << "name: " << name;
  }
}

TEST(ShortFileNameTest, CaseIsIgnoredForLettersOnly) {
  EXPECT_TRUE(SameFileName("WELL1.TXT", "well1.txt"));
  EXPECT_TRUE(SameFileName("Well_1.Txt", "wELL_1.tXT"));
  EXPECT_FALSE(SameFileName("WELL1.TXT", "WELL1.TX"));
  EXPECT_FALSE(
      SameFileName("WELL@.TXT", "WELL`.TXT"));  // 0x40 and 0x60 differ by the case bit only
  EXPECT_EQ(UpperCase("well{1}.txt"), "WELL{1}.TXT");
}

}  // namespace
}  // namespace wellrun
