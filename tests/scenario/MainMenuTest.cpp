// The main menu: its rows and colours, the keys that redraw it, the exits.
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "shell/MainMenu.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

TEST(MainMenu, RowsColumnsAndColours) {
  Scenario run;
  StartAtMenu(run, {.card = 1});
  run.state.WorkingFileName = "WELL1   .TXT";
  EXPECT_EQ(run.Play({"[7]"}), 0);
  // The file name is set before the run starts, but the start resets the
  // state; so this menu shows none.
  const Screen* menu = run.LastFrameWith("SELECTION: ");
  ASSERT_NE(menu, nullptr);
  struct Row {
    int row, col;
    std::string text;
    int fg, bg;
  } rows[] = {
      {1, 1, "ACME", 15, 4},
      {1, 5, std::string(65, ' '), 15, 4},
      {1, 70, "12-12-2026", 15, 4},
      {2, 1, "WELLRUN CURVE PROGRAM " + std::string(57, ' '), 15, 4},
      {4, 1, "(1) GET WELL FROM DATA FILE", 12, 0},
      {5, 1, "(2) LIST WELL DATA", 12, 0},
      {6, 1, "(3) DRAW WELLRUN CURVE", 12, 0},
      {7, 1, "(4) ADD DATA TO A WELL", 12, 0},
      {8, 1, "(5) CREATE NEW WELL", 12, 0},
      {9, 1, "(6) CONFIGURE PROGRAM", 12, 0},
      {10, 1, "(7) EXIT PROGRAM", 12, 0},
      {13, 1, "SELECTION: ", 11, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(TextAt(*menu, r.row, r.col, static_cast<int>(r.text.size())), r.text) << r.row;
    EXPECT_TRUE(ColoursAt(*menu, r.row, r.col, static_cast<int>(r.text.size()), r.fg, r.bg))
        << r.row << ":" << r.col;
  }
  // Column 80 of the bar rows keeps the colours of the cleared screen.
  EXPECT_EQ(menu->At(1, 80).bg, 0);
  EXPECT_EQ(menu->At(2, 80).bg, 0);
  for (int row : {3, 11, 12}) EXPECT_EQ(RowTrimmed(*menu, row), "");
}

TEST(MainMenu, FileNameStandsAtColumn68InYellow) {
  Scenario run;
  run.console.SetDateText("03-07-1988");
  run.state.WorkingFileName = "WELL1   .TXT";
  Queue(run.keys, {"[7]"});
  try {
    MainMenu(run.console, run.state);
  } catch (const ProgramEnd&) {
  }
  const Screen& menu = run.console.Text();
  EXPECT_EQ(TextAt(menu, 4, 68, 12), "WELL1   .TXT");
  EXPECT_TRUE(ColoursAt(menu, 4, 68, 12, 14, 0));
  EXPECT_TRUE(ColoursAt(menu, 4, 28, 40, 12, 0));
  EXPECT_EQ(run.state.MenuKey, "7");
}

TEST(MainMenu, LongCompanyNamePushesTheDateAndTheRowsDown) {
  Scenario run;
  StartAtMenu(run, {.company = std::string(75, 'C'), .card = 1});
  EXPECT_EQ(run.Play({"[7]"}), 0);
  const Screen* menu = run.LastFrameWith("SELECTION: ");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(TextAt(*menu, 2, 70, 10), "12-12-2026");
  EXPECT_EQ(TextAt(*menu, 3, 1, 22), "WELLRUN CURVE PROGRAM ");
  EXPECT_EQ(TextAt(*menu, 5, 1, 27), "(1) GET WELL FROM DATA FILE");
  EXPECT_EQ(TextAt(*menu, 14, 1, 11), "SELECTION: ");
}

TEST(MainMenu, OtherKeysRedrawTheMenuWithoutMessage) {
  Scenario run;
  StartAtMenu(run, {.card = 1});
  EXPECT_EQ(run.Play({"[A]", "[ ]", "<Enter>", "<Esc>", "[8]", "<Up>", "[7]"}), 0);
  int menus = 0;
  for (const Screen& frame : run.keys.Frames()) {
    if (TextAt(frame, 13, 1, 11) == "SELECTION: ") {
      ++menus;
      EXPECT_EQ(RowTrimmed(frame, 10), "(7) EXIT PROGRAM");
    }
  }
  EXPECT_EQ(menus, 7);
}

TEST(MainMenu, SevenClearsTheScreenAndEndsWithStatusZero) {
  Scenario run;
  StartAtMenu(run, {.card = 1});
  EXPECT_EQ(run.Play({"[7]"}), 0);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(RowTrimmed(run.console.Text(), row), "");
}

// Ctrl+Break ends the program at once, at the menu or inside a typed
// answer, with "*Break*" where the cursor stood; keys after it are never read.
TEST(MainMenu, CtrlBreakWritesBreakAndEndsAtOnce) {
  struct Case {
    const char* where;
    KeyScript keys;
    int row;
    std::string shown;
  } cases[] = {
      {"at the menu", {"N", "<Break>", "[7]"}, 13, "SELECTION: *Break*"},
      {"in a typed answer",
       {"[Y]", "<Break>", "[7]"},
       18,
       "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ? Y*Break*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Scenario run;
    SaveConfiguration({.card = 1});
    EXPECT_EQ(run.Play(c.keys), BreakExitStatus);
    EXPECT_EQ(RowTrimmed(run.console.Text(), c.row), c.shown);
    EXPECT_EQ(run.keys.KeysLeft(), 1u);
  }
}

}  // namespace
}  // namespace wellrun::testing
