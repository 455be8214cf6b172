// Creating a new well: the form, the name rule, the file, and what becomes
// of the current well when the form is given up or the file cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "support/MenuStart.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

// The new-well form: name, starting date and readings, final answer.
void FillForm(HeadlessFrontend& keys, std::string_view name, std::string_view date,
              const std::vector<std::string>& readings, std::string_view answer) {
  keys.Type("5");
  keys.TypeLine(name);
  keys.TypeLine(date);
  for (const std::string& reading : readings) keys.TypeLine(reading);
  keys.TypeLine(answer);
}

// Data entry after the form: one automatic monthly row, E, then the two questions.
void EnterOneMonthlyRow(HeadlessFrontend& keys, const std::vector<std::string>& readings,
                        std::string_view save, std::string_view use) {
  keys.TypeLine("A");
  keys.TypeLine("M");
  for (const std::string& reading : readings) keys.TypeLine(reading);
  keys.TypeLine("E");
  keys.TypeLine(save);
  keys.TypeLine(use);
}

std::vector<std::string> FilesHere() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(CreateWell, NewWellWithOneMoreRowIsWrittenUsedAndListed) {
  Scenario run;
  StartAtMenu(run);
  FillForm(run.keys, "well1", "1/01/1988", {"2500", "15000", "300", "20"}, "C");
  EnterOneMonthlyRow(run.keys, {"2450", "14800", "290", "25"}, "Y", "Y");
  run.keys.Type("2");
  run.keys.Type("x");  // the listing's key
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);

  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), SampleWell);
  EXPECT_EQ(FilesHere(), (std::vector<std::string>{"WELL1.TXT", "WELLRUN.CNF"})) << "no backup";
  EXPECT_EQ(run.state.WorkingFileName, "WELL1.TXT");
  EXPECT_EQ(run.state.RecordCount, 2);
  EXPECT_EQ(run.state.MaxReading, 15000);

  const Screen* name = run.LastFrameWith("NAME OF NEW WELL FILE");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(RowTrimmed(*name, 1), "NEW WELL");
  EXPECT_TRUE(ColoursAt(*name, 1, 1, 8, 11, 0));
  EXPECT_EQ(TextAt(*name, 4, 1, 23), "NAME OF NEW WELL FILE? ");
  EXPECT_TRUE(ColoursAt(*name, 4, 1, 23, 15, 0));

  const Screen* form = run.LastFrameWith("<M> for Mistake, <C> to Continue");
  ASSERT_NE(form, nullptr);
  const std::string rows[] = {"WELL1.TXT",
                              "",
                              "",
                              "Starting Date (1/01/1988)  1/01/1988",
                              "Starting Pressure  ? 2500",
                              "Starting Gas       ? 15000",
                              "Starting Oil       ? 300",
                              "Starting Water     ? 20",
                              "",
                              ""};
  for (int row = 1; row <= 10; ++row) EXPECT_EQ(RowTrimmed(*form, row), rows[row - 1]) << row;
  // No "? " after this prompt; the frame shows the answer being typed.
  EXPECT_EQ(RowTrimmed(*form, 11), "<M> for Mistake, <C> to Continue, or <E> to Exit    C");
  EXPECT_TRUE(ColoursAt(*form, 1, 1, 9, 15, 0));
  EXPECT_TRUE(ColoursAt(*form, 4, 1, 36, 10, 0));
  EXPECT_TRUE(ColoursAt(*form, 8, 1, 23, 10, 0));
  EXPECT_TRUE(ColoursAt(*form, 11, 1, 52, 13, 0));

  const Screen* listing = run.LastFrameWith("Points:");
  ASSERT_NE(listing, nullptr);
  EXPECT_EQ(RowTrimmed(*listing, 1),
            Columns({{1, "WELL1.TXT"}, {29, "Points:  2"}, {70, "12-12-2026"}}));
}

// Names go through the upper-casing and ".TXT" rule. A name that is not one
// 8.3 name is refused as soon as it is typed, with the reason below the
// prompt in grey, and the name is asked again; nothing of the form is lost
// and the loaded well stays as it was until a file is written.
TEST(CreateWell, NameRuleAndRefusedNames) {
  struct Case {
    std::string typed;
    std::string file;    // the file written; empty: refused, then WELL3 typed
    std::string reason;  // the line below the prompt for a refused name
  } cases[] = {
      {"well2", "WELL2.TXT", ""},
      {"well2.txt", "WELL2.TXT", ""},
      {"Well2.Txt", "WELL2.TXT", ""},
      {"WELL2.DAT", "", "WELL2.DAT.TXT is refused: more than one dot"},
      {"..\\WELL2", "", "..\\WELL2.TXT is refused: more than one dot"},
      {"SUB/WELL2", "", "SUB/WELL2.TXT is refused: the character / is not allowed"},
      {"ABCDEFGHI", "", "ABCDEFGHI.TXT is refused: more than 8 characters before the dot"},
      {"\"\"", "", ".TXT is refused: nothing before the dot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Scenario run;
    StartWithWell(run, SampleWell);
    run.keys.Type("5");
    run.keys.TypeLine(c.typed);
    if (c.file.empty()) run.keys.TypeLine("well3");
    for (const char* line : {"3/01/1990", "1", "2", "3", "4", "C"}) run.keys.TypeLine(line);
    EnterOneMonthlyRow(run.keys, {"5", "6", "7", "8"}, "N", "N");
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0);

    const std::string file = c.file.empty() ? "WELL3.TXT" : c.file;
    EXPECT_EQ(ReadFileBytes(file), "\"3/01/1990\",1,2,3,4\r\n");
    EXPECT_EQ(run.state.WorkingFileName, file);
    EXPECT_EQ(run.state.RecordCount, 1);
    if (c.file.empty()) {
      const Screen* asked = run.LastFrameWith(" is refused: ");
      ASSERT_NE(asked, nullptr);
      EXPECT_EQ(RowTrimmed(*asked, 4), "NAME OF NEW WELL FILE? " + c.typed);
      EXPECT_EQ(RowTrimmed(*asked, 5), c.reason);
      EXPECT_TRUE(ColoursAt(*asked, 5, 1, static_cast<int>(c.reason.size()), 7, 0));
      EXPECT_EQ(TextAt(*asked, 6, 1, 23), "NAME OF NEW WELL FILE? ");
    }
  }
}

// Only C (either case) writes the file; M asks the whole form again, name
// included; any other answer gives the form up and the loaded well stays
// exactly as it was, in memory and on disk.
TEST(CreateWell, FinalAnswer) {
  struct Case {
    std::string answer;
    bool written;
  } cases[] = {{"c", true}, {"m", true}, {"E", false}, {"e", false}, {"", false}, {"x", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    Scenario run;
    StartWithWell(run, SampleWell);
    FillForm(run.keys, "first", "1/01/1995", {"9", "9", "9", "9"}, c.answer);
    if (c.answer == "m") {
      run.keys.TypeLine("well3");
      run.keys.TypeLine("2/01/1995");
      for (const char* reading : {"1", "2", "3", "4"}) run.keys.TypeLine(reading);
      run.keys.TypeLine("C");
    }
    if (c.written) EnterOneMonthlyRow(run.keys, {"5", "6", "7", "8"}, "N", "N");
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0);

    if (c.answer == "m") {
      EXPECT_EQ(ReadFileBytes("WELL3.TXT"), "\"2/01/1995\",1,2,3,4\r\n");
      EXPECT_FALSE(std::filesystem::exists("FIRST.TXT"));
    } else if (c.written) {
      EXPECT_EQ(ReadFileBytes("FIRST.TXT"), "\"1/01/1995\",9,9,9,9\r\n");
    } else {
      EXPECT_EQ(FilesHere(), (std::vector<std::string>{"WELL1.TXT", "WELLRUN.CNF"}));
      EXPECT_EQ(ReadFileBytes("WELL1.TXT"), SampleWell);
      EXPECT_EQ(run.state.WorkingFileName, "WELL1   .TXT");
      EXPECT_EQ(run.state.RecordCount, 2);
      EXPECT_EQ(run.state.MaxReading, 15000);
      EXPECT_EQ(run.state.WellTable[1].date, "1/01/1988");
      EXPECT_EQ(run.state.WellTable[1].gas, 15000);
    }
  }
}

// A new well given the name of an existing one replaces it, but the history
// it held is kept beside it, in a backup generation that holds no other
// history (WELL1.BAK holds one already, so WELL1.BK1); the form says so
// before any reading is typed. A starting date typed with a comma is kept
// whole, between quotes.
TEST(CreateWell, ExistingFileIsKeptAsBackupBeforeItIsReplaced) {
  Scenario run;
  StartWithWell(run, SampleWell);
  WriteFileBytes("WELL1.BAK", "an older backup\r\n");
  FillForm(run.keys, "well1", "Jan 1, 1990", {"1", "2", "3", "4"}, "C");
  EnterOneMonthlyRow(run.keys, {"5", "6", "7", "8"}, "N", "Y");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);

  EXPECT_EQ(ReadFileBytes("WELL1.BAK"), "an older backup\r\n");
  EXPECT_EQ(ReadFileBytes("WELL1.BK1"), SampleWell);
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), "\"Jan 1, 1990\",1,2,3,4\r\n");
  EXPECT_EQ(run.state.WellTable[1].date, "Jan 1, 1990");
  EXPECT_EQ(run.state.RecordCount, 2) << "the typed row taken into use, not saved";

  const Screen* date = run.LastFrameWith("Starting Date");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(RowTrimmed(*date, 1), "WELL1.TXT");
  EXPECT_EQ(RowTrimmed(*date, 2), "WELL1.TXT exists; its history will be kept as WELL1.BK1");
  EXPECT_TRUE(ColoursAt(*date, 2, 1, 55, 14, 0));
  EXPECT_EQ(TextAt(*date, 4, 1, 27), "Starting Date (1/01/1988)  ");
}

// All ten backup generations hold other histories: the form ends before any
// reading is typed, with the reason, and nothing is replaced.
TEST(CreateWell, NoNewWellOverAWellWhoseBackupsAreAllInUse) {
  Scenario run;
  StartWithWell(run, SampleWell);
  WriteFileBytes("WELL1.BAK", "history 0\r\n");
  for (int k = 1; k <= 9; ++k) {
    WriteFileBytes("WELL1.BK" + std::to_string(k), "history " + std::to_string(k) + "\r\n");
  }
  run.keys.Type("5");
  run.keys.TypeLine("well1");
  run.keys.Type("x7");
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(ReadFileBytes("WELL1.TXT"), SampleWell);
  const Screen* message = run.LastFrameWith("* * * * ERROR * * * *");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(RowTrimmed(*message, 11),
            "WELL1.TXT: WELL1.BAK to .BK9 hold older histories; move some away (failure 75)");
}

}  // namespace
}  // namespace wellrun::testing
