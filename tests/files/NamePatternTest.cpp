/*
 * Checks NamePattern, which takes a wildcard pattern of one short name and matches names split by
 * SplitShortName. Base and extension are matched separately and without regard to case, "*" and
 * "?" never crossing the dot. Any pattern that is not itself one short name fails with 64.
 */
#include <gtest/gtest.h>

#include <string>

#include "files/NamePattern.h"
#include "support/FailureCodeOf.h"

namespace wellrun {
namespace {

struct MatchCase {
  std::string pattern;
  std::string name;
  bool matches;
};

TEST(NamePatternTest, WildcardsMatchWithinBaseAndExtension) {
  // "*1.*" rejects WELL12.TXT since the base must end in 1; "A*B*C" matches AXXBYBC by letting a
  // star take a B, and rejects AXXCYB, whose base does not end in C.
  const MatchCase cases[] = {
      {"*.TXT", "WELL1.TXT", true},
      {"*.TXT", "well1.txt", true},
      {"*.txt", "WELL1.TXT", true},
      {"*.TXT", "WELL1.TX", false},
      {"*.TXT", "TXT.DAT", false},
      {"*.TXT", "WELL1", false},
      {"*.TXT", "WELL1.BAK", false},
      {"W?LL*.T*", "WELL12.TXT", true},
      {"W?LL*.T*", "WLL1.TXT", false},
      {"*1.*", "WELL1.TXT", true},
      {"*1.*", "WELL12.TXT", false},
      {"A*B*C", "AXXBYBC", true},
      {"A*B*C", "AXXBYC", true},
      {"A*B*C", "AXXCYB", false},
      {"*", "README", true},
      {"*", "README.TXT", false},  // no dot in the pattern: no extension in the name
  };
  for (const MatchCase& c : cases) {
    const auto name = SplitShortName(c.name);
    ASSERT_TRUE(name.has_value()) << c.name;
    EXPECT_EQ(NamePattern(c.pattern).Matches(*name), c.matches) << c.pattern << " ~ " << c.name;
  }
}

TEST(NamePatternTest, PatternMustBeOneShortName) {
  for (const char* pattern : {"", ".TXT", "*.TXT.BAK", "..\\*.TXT", "SUB/*.TXT", "C:*.TXT",
                              "*.TEXT", "*********.TXT", "* .TXT"}) {
    // Rejected: an empty base, two extensions, path parts, a drive, a four-letter extension, nine
    // base characters (stars count) and a blank.
    EXPECT_EQ(testing::FailureCodeOf([&] { NamePattern{pattern}; }), 64) << "pattern: " << pattern;
  }
}

}  // namespace
}  // namespace wellrun
