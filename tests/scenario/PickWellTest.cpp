// Choosing a well from the listing and loading it.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Failure.h"
#include "model/ProgramState.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"
#include "welldata/LoadWell.h"
#include "welldata/PickWell.h"

namespace wellrun::testing {
namespace {

// A configured program whose well directory WELLS\ holds the given files.
void WithWells(Scenario& run, std::initializer_list<std::pair<const char*, std::string>> files) {
  // The configuration points the program at the relative directory WELLS\, so the picker lists the
  // files created just below.
  WriteFileBytes("WELLRUN.CNF", ConfigurationLine("ACME", "WELLS\\", 3));
  std::filesystem::create_directory("WELLS");
  for (const auto& [name, bytes] : files)
    WriteFileBytes(std::filesystem::path("WELLS") / name, bytes);
  // "N" answers the start-up question whether to change the configuration, so the keys scripted
  // after this call begin at the main menu.
  run.keys.TypeLine("N");
}

// Only WELL1 holds readings and the other four are empty. well5 is lower case on disk for the
// lower-case test. Five names fill one row of four and put one entry on row 13.
const std::initializer_list<std::pair<const char*, std::string>> FiveWells = {
    {"WELL1.TXT", std::string(SampleWell)},
    {"WELL2.TXT", ""},
    {"WELL3.TXT", ""},
    {"WELL4.TXT", ""},
    {"well5.txt", ""}};

// Menu key "1" opens the picker, and Esc leaves without loading, so the last text screen is still
// the listing.
TEST(PickWell, ListingShowsFourEntriesALineThenFreeSpace) {
  Scenario run;
  WithWells(run, FiveWells);
  run.keys.Type("1");
  run.keys.Key(Keys::Escape);
  EXPECT_EQ(run.Run(), 0);
  const Screen& picker = run.console.Text();  // Esc leaves the screen as it was
  EXPECT_EQ(RowTrimmed(picker, 1), std::string(14, ' ') + "             WELLS ON DATA FILE");
  EXPECT_EQ(TextAt(picker, 3, 15, 46), " Place the cursor under the first letter of   ");
  EXPECT_EQ(TextAt(picker, 4, 15, 44), "of the well you want to run and press enter:");
  EXPECT_TRUE(ColoursAt(picker, 4, 15, 44, 11, 0));
  EXPECT_EQ(RowTrimmed(picker, 6), std::string(25, ' ') + "DRIVE WELLS\\");
  EXPECT_EQ(RowTrimmed(picker, 11), std::filesystem::current_path().string());
  // Entries are 18 columns apart, four to an 80-column row: the name is padded to eight
  // characters, ".TXT" follows, then trailing spaces reach the next entry.
  for (int col : {1, 19, 37, 55}) {
    // Text from col+5 starts right after a five-letter name: 3 padding spaces, ".TXT" at col+8,
    // then 6 spaces up to col+17.
    EXPECT_EQ(TextAt(picker, 12, col + 5, 13), "   .TXT      ") << col;
    // Only the shared prefix is checked, so this test does not depend on which WELLn lands in
    // which slot.
    EXPECT_EQ(TextAt(picker, 12, col, 4), "WELL") << col;
    EXPECT_TRUE(ColoursAt(picker, 12, col, 18, 10, 0));
  }
  EXPECT_EQ(TextAt(picker, 13, 1, 4), "WELL");
  // The fifth entry stands alone on row 13 and trims to the 12 characters of "WELLn   .TXT".
  EXPECT_EQ(RowTrimmed(picker, 13).size(), 12u);
  // Copying from `before` lets the test compare table rows 1 to 4, where rows 3 and 4 are places
  // that the rejected file would have written into.
  const std::string free = RowTrimmed(picker, 14);
  // The free-space figure depends on the disk, so only its suffix is compared.
  EXPECT_EQ(free.substr(free.size() - 11), " Bytes free");
  EXPECT_EQ(picker.cursor.row, 12);
  EXPECT_EQ(picker.cursor.col, 1);
  EXPECT_TRUE(picker.cursor.visible);
  EXPECT_EQ(picker.cursor.firstLine, 1);
  EXPECT_EQ(picker.cursor.lastLine, 31);
}

// Each case starts with the cursor under the first entry at row 12, column 1, and reads where it
// stands after the keys and a closing Esc. For example, four Rights wrap to row 13, column 1, and
// Left from the first entry goes up to the path line on row 11.
TEST(PickWell, CursorStepsAndWraps) {
  struct Case {
    std::vector<std::string> keys;
    int row, col;
  } cases[] = {
      {{Keys::Right, Keys::Right, Keys::Right}, 12, 55},
      {{Keys::Right, Keys::Right, Keys::Right, Keys::Right}, 13, 1},
      {{Keys::Tab, Keys::Tab}, 12, 37},
      {{Keys::Tab, Keys::ShiftTab}, 12, 1},
      {{Keys::Left}, 11, 1},
      {{Keys::ShiftTab}, 11, 1},
      {{Keys::Down}, 13, 1},
      {std::vector<std::string>(13, Keys::Down), 1, 1},
      {std::vector<std::string>(12, Keys::Up), 1, 1},
      {{Keys::Right, "x", " ", Keys::Escape}, 12, 19},
  };
  // A fresh Scenario per case keeps one case's keys and files from reaching the next.
  for (const Case& c : cases) {
    Scenario run;
    WithWells(run, FiveWells);
    run.keys.Type("1");
    for (const std::string& key : c.keys) run.keys.Key(key);
    run.keys.Key(Keys::Escape);
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.console.Text().cursor.row, c.row) << c.keys.size();
    EXPECT_EQ(run.console.Text().cursor.col, c.col) << c.keys.size();
  }
}

// Where the listing shows a well: the keys that bring the cursor there.
std::vector<std::string> KeysTo(std::string_view base) {
  // A throwaway run reads the listing, so callers do not have to assume the order in which the
  // directory yields the names.
  Scenario look;
  WithWells(look, FiveWells);
  look.keys.Type("1");
  look.keys.Key(Keys::Escape);
  look.Run();
  const Screen& screen = look.console.Text();
  for (int row = 12; row <= 13; ++row) {
    for (int col = 1; col <= 55; col += 18) {
      // Matching the name plus a following space makes sure the name ends there, rather than being
      // the start of a longer one.
      if (TextAt(screen, row, col, static_cast<int>(base.size()) + 1) == std::string(base) + " ") {
        // Row 13, column 1 gives one Down and no Right. Row 12, column 37 gives no Down and
        // (37-1)/18 = 2 Rights.
        std::vector<std::string> keys(static_cast<std::size_t>(row - 12), Keys::Down);
        keys.insert(keys.end(), static_cast<std::size_t>((col - 1) / 18), Keys::Right);
        return keys;
      }
    }
  }
  // With no keys returned, the caller presses Enter on the first entry.
  ADD_FAILURE() << base << " not listed";
  return {};
}

// Menu "1", the cursor onto the well, Enter, then "7".
void PickAndLoad(Scenario& run, std::string_view base) {
  // The keys come from a separate run over the same five files, done before this run's own files
  // and key script are set up.
  const std::vector<std::string> keys = KeysTo(base);
  WithWells(run, FiveWells);
  run.keys.Type("1");
  for (const std::string& key : keys) run.keys.Key(key);
  run.keys.Key(Keys::Enter);
  // "7" at the menu ends the program, which is why Run is expected to return 0.
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
}

TEST(PickWell, EnterLoadsThePickedWellAndTheMenuShowsItsName) {
  Scenario run;
  PickAndLoad(run, "WELL1");
  const Screen* menu = run.LastFrameWith("SELECTION: ");
  ASSERT_NE(menu, nullptr);
  // The menu shows the working name as it is stored, padded to eight characters before ".TXT", at
  // row 4, column 68.
  EXPECT_EQ(TextAt(*menu, 4, 68, 12), "WELL1   .TXT");
  EXPECT_EQ(run.state.WorkingFileName, "WELL1   .TXT");
  // SampleWell has two rows, so after the load the period and the axis both end at row 2.
  EXPECT_EQ(run.state.RecordCount, 2);
  EXPECT_EQ(run.state.MaxReading, 15000);
  EXPECT_EQ(run.state.GraphSettings.PeriodStart, 1);
  EXPECT_EQ(run.state.GraphSettings.PeriodEnd, 2);
  EXPECT_EQ(run.state.GraphSettings.AxisEnd, 2);
}

// The listing shows "WELL5" for the file well5.txt on disk, and picking it still opens that file.
TEST(PickWell, LowerCaseFileOnDiskIsListedAndOpensUpperCase) {
  Scenario run;
  PickAndLoad(run, "WELL5");
  EXPECT_EQ(run.state.WorkingFileName, "WELL5   .TXT");
  EXPECT_EQ(run.state.RecordCount, 0) << "an empty well file loads with no rows";
  EXPECT_EQ(run.state.GraphSettings.PeriodEnd, 0);
}

// With an empty WELLS directory or with none, the message comes straight after "1", before any
// Enter. "x" dismisses it and "7" quits.
TEST(PickWell, NoWellFilesIsBadFileName) {
  for (bool directoryExists : {true, false}) {
    Scenario run;
    WriteFileBytes("WELLRUN.CNF", ConfigurationLine("ACME", "WELLS\\", 3));
    if (directoryExists) std::filesystem::create_directory("WELLS");
    run.keys.TypeLine("N");
    run.keys.Type("1");
    run.keys.Type("x");
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0);
    const Screen* message = run.LastFrameWith("BAD FILE NAME");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(TextAt(*message, 10, 15, 43), "BAD FILE NAME, PRESS <ENTER> AND TRY AGAIN!");
  }
}

// Left puts the cursor on row 11, the path line. Enter then tries the first eight characters of
// that row as a well name, which no file matches.
TEST(PickWell, EnterOnTheHeaderLineTriesItsFirstEightCharacters) {
  Scenario run;
  WithWells(run, FiveWells);
  run.keys.Type("1");
  run.keys.Key(Keys::Left);
  run.keys.Key(Keys::Enter);
  run.keys.Type("x");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  const Screen* message = run.LastFrameWith("BAD FILE NAME");
  ASSERT_NE(message, nullptr);
  // No well was loaded before, so the name stays empty.
  EXPECT_EQ(run.state.WorkingFileName, "") << "a failed load keeps the current well";
}

// A current well, then a load that fails part-way: everything stays.
TEST(LoadWell, FailedLoadLeavesTheCurrentWellExactlyAsItWas) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"BAD.TXT", std::string(SampleWell) + "\"3/1988\",1,2\r\n"},
      {"LONG.TXT", GeneratedWell(2002)},
  };
  for (const Case& c : cases) {
    Scenario run;
    WriteFileBytes("GOOD.TXT", SampleWell);
    WriteFileBytes(c.name, c.bytes);
    LoadWell(run.console, run.state, "GOOD.TXT");
    // 7 is a value that the load of GOOD.TXT above does not set, so any reset by the failed load
    // would show up.
    run.state.GraphSettings.AxisEnd = 7;
    const ProgramState before = run.state;
    try {
      LoadWell(run.console, run.state, c.name);
      // Reaching this line means LoadWell accepted a file that it should refuse with a Failure.
      ADD_FAILURE() << c.name;
    } catch (const Failure&) {
    }
    EXPECT_EQ(run.state.WorkingFileName, "GOOD.TXT") << c.name;
    EXPECT_EQ(run.state.RecordCount, 2) << c.name;
    EXPECT_EQ(run.state.MaxReading, 15000) << c.name;
    EXPECT_EQ(run.state.GraphSettings.AxisEnd, 7) << c.name;
    for (int row = 1; row <= 4; ++row) {
      EXPECT_EQ(run.state.WellTable[row].date, before.WellTable[row].date) << c.name << row;
      EXPECT_EQ(run.state.WellTable[row].gas, before.WellTable[row].gas) << c.name << row;
    }
  }
}

TEST(LoadWell, TooLongFileEndsInErrorMessageWithPreviousWellIntact) {
  Scenario run;
  WithWells(run, {{"LONG.TXT", GeneratedWell(2002)}});
  run.keys.Type("1");
  run.keys.Key(Keys::Enter);
  run.keys.Type("x");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  const Screen* message = run.LastFrameWith("* * * * ERROR * * * *");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(TextAt(*message, 10, 25, 21), "* * * * ERROR * * * *");
  // No well was loaded before the failure, so the count and the name keep their initial values.
  EXPECT_EQ(run.state.RecordCount, 0);
  EXPECT_EQ(run.state.WorkingFileName, "");
}

TEST(LoadWell, FullTableLoads) {
  Scenario run;
  WriteFileBytes("FULL.TXT", GeneratedWell(2001));
  LoadWell(run.console, run.state, "FULL.TXT");
  EXPECT_EQ(run.state.RecordCount, 2001);
  EXPECT_EQ(run.state.WellTable[2001].date, "9/2156");
  // 5000 + 3 * 2001 = 11003, the largest reading in GeneratedWell(2001), checked through the same
  // count as the last row date.
  EXPECT_EQ(run.state.MaxReading, 5000 + 3 * 2001);
}

}  // namespace
}  // namespace wellrun::testing
