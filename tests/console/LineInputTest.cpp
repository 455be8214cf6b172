// Line input on the console: what the keys make of the line, and Backspace
// after the line has wrapped and scrolled its text window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

struct EditCase {
  const char* name;
  std::vector<std::string> keys;  // Enter is added at the end
  std::string line;
};

TEST(LineInput, KeysMakeTheLine) {
  const std::string long300(300, 'A');
  const std::vector<EditCase> cases = {
      {"typed", {"A", "B", "C"}, "ABC"},
      {"backspace takes back the last", {"A", "B", Keys::Backspace, "C"}, "AC"},
      {"backspace on an empty line", {Keys::Backspace, Keys::Backspace, "A"}, "A"},
      {"extended and control keys ignored",
       {"A", Keys::Left, Keys::Up, "\x01", Keys::Tab, "B"},
       "AB"},
      {"no more than 255 characters", std::vector<std::string>(300, "A"), std::string(255, 'A')},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessFrontend keys;
    for (const std::string& key : c.keys) keys.Key(key);
    keys.Key(Keys::Enter);
    Console console(keys);
    EXPECT_EQ(console.LineInput("? "), c.line);
  }
}

// A line longer than a narrow text window scrolls its first characters out
// of the window; taking them back with Backspace must not blank the row above
// the window.
TEST(LineInput, BackspaceAfterScrollKeepsTheRowsAboveTheWindow) {
  HeadlessFrontend keys;
  keys.Type(std::string(200, 'X'));
  for (int i = 0; i < 200; ++i) keys.Key(Keys::Backspace);
  keys.Key(Keys::Enter);
  Console console(keys);
  for (int row = 1; row <= 19; ++row) {
    console.Locate(row, 1);
    console.Print("ABOVE THE WINDOW");
  }
  console.ViewPrint(20, 21);

  EXPECT_EQ(console.LineInput(""), "");
  for (int row = 1; row <= 19; ++row) {
    EXPECT_EQ(RowTrimmed(console.Text(), row), "ABOVE THE WINDOW") << "row " << row;
  }
}

// A line typed on the last row wraps and scrolls the screen up one row;
// Backspace then blanks its characters where they stand now, one row higher.
TEST(LineInput, BackspaceAfterScrollBlanksTheCellsWhereTheyAreNow) {
  HeadlessFrontend keys;
  keys.Type(std::string(81, 'X'));
  keys.Key(Keys::Backspace);
  keys.Key(Keys::Backspace);
  keys.Key(Keys::Enter);
  Console console(keys);
  console.Locate(25, 1);
  EXPECT_EQ(console.LineInput(""), std::string(79, 'X'));
  EXPECT_EQ(RowTrimmed(console.Text(), 24), std::string(79, 'X'));
  EXPECT_EQ(RowTrimmed(console.Text(), 25), "");
}

}  // namespace
}  // namespace wellrun::testing
