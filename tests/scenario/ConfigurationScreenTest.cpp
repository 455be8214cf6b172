// The configuration screen: its dialogue and the file it writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/MenuStart.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

// The configuration these runs find saved: the screen comes up without a
// message, at its question.
const SavedConfiguration OldCompany{.company = "OLD CO", .path = "", .card = 1};
const std::string OldCompanyFile = "\"OLD CO\",\"\",1\r\n";

TEST(ConfigurationScreen, EditAndSaveWritesTheRecordByteForByte) {
  Scenario run;
  std::filesystem::create_directory("WELLS");
  // Any key after the missing-file message, then the dialogue.
  EXPECT_EQ(run.Play({"[x]", " y ", "ACME", "WELLS", "2", "s", "[7]"}), 0);
  EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), "\"ACME\",\"WELLS\\\",2\r\n");

  // The edit rows as the user saw them when typing the card.
  const Screen* edit = run.LastFrameWith("SELECTION   ?");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(RowTrimmed(*edit, 18), "ENTER NEW VALUES OR JUST PRESS <ENTER> TO LEAVE UNCHANGED ...");
  EXPECT_TRUE(ColoursAt(*edit, 18, 1, 10, 14, 0));
  EXPECT_EQ(RowTrimmed(*edit, 20), "NEW COMPANY NAME          ACME");
  EXPECT_EQ(RowTrimmed(*edit, 21), "NEW PATH FOR WELL FILES   WELLS");
  EXPECT_EQ(RowTrimmed(*edit, 22), "GRAPHICS CARD:");
  EXPECT_EQ(RowTrimmed(*edit, 24), "     2 = EGA");
  EXPECT_EQ(RowTrimmed(*edit, 25), "     3 = VGA             SELECTION   ? 2");
}

TEST(ConfigurationScreen, AnswersOtherThanYLeaveEverythingAlone) {
  for (const char* answer : {"", "N", "YES", "no"}) {
    SCOPED_TRACE(answer);
    Scenario run;
    SaveConfiguration(OldCompany);
    EXPECT_EQ(run.Play({answer, "[7]"}), 0);
    EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), OldCompanyFile);
    EXPECT_EQ(run.state.Configuration.CompanyName, "OLD CO");
  }
}

// Each case answers "Y" and then the three values; empty answers keep what
// was there, a path gets its closing backslash, a card typed without a name
// of its own moves the later rows up, and "E" goes back to the saved values.
TEST(ConfigurationScreen, AnswersToTheThreeValues) {
  struct Case {
    KeyScript answers;  // company, path, card, then S(ave) or E(xit)
    std::string company, path;
    float card;
  } cases[] = {
      {{"", "WELLS", "", "S"}, "OLD CO", "WELLS\\", 1},
      {{"", "WELLS\\", "", "S"}, "OLD CO", "WELLS\\", 1},
      {{"", "", "", "S"}, "OLD CO", "", 1},
      {{"NEW CO", "", "4", "E"}, "OLD CO", "", 1},
      {{"", "", "X", "E"}, "OLD CO", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers[1] + " " + c.answers[2] + " " + c.answers[3]);
    Scenario run;
    SaveConfiguration(OldCompany);
    std::filesystem::create_directory("WELLS");
    EXPECT_EQ(run.Play(Join({{"Y"}, c.answers, {"[7]"}})), 0);
    EXPECT_EQ(run.state.Configuration.CompanyName, c.company);
    EXPECT_EQ(run.state.Configuration.WellPath, c.path);
    EXPECT_EQ(run.state.Configuration.GraphicsCard, c.card);
  }
}

// A typed well directory that is not there is offered to be made, in grey
// below the path; only Y makes it, with the directories it lies in.
TEST(ConfigurationScreen, AMissingWellDirectoryIsOfferedToBeMade) {
  for (const char* answer : {"Y", "N"}) {
    SCOPED_TRACE(answer);
    Scenario run;
    SaveConfiguration(OldCompany);
    EXPECT_EQ(run.Play({"Y", "", "DATA\\WELLS", answer, "", "S", "[7]"}), 0);
    EXPECT_EQ(std::filesystem::is_directory("DATA/WELLS"), std::string(answer) == "Y");
    EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), "\"OLD CO\",\"DATA\\WELLS\\\",1\r\n");
    const Screen* asked = run.LastFrameWith("does not exist");
    ASSERT_NE(asked, nullptr);
    int row = 1;
    while (row < 25 && !RowTrimmed(*asked, row).starts_with("DATA\\WELLS\\ does")) ++row;
    EXPECT_EQ(RowTrimmed(*asked, row),
              std::string("DATA\\WELLS\\ does not exist. Create it (Y or N)? ") + answer);
    EXPECT_TRUE(ColoursAt(*asked, row, 1, 40, 7, 0));
    EXPECT_EQ(RowTrimmed(*asked, row - 1), "NEW PATH FOR WELL FILES   DATA\\WELLS");
  }
}

TEST(ConfigurationScreen, CardWithoutNameMovesLaterRowsUp) {
  for (const char* card : {"4", "X"}) {
    SCOPED_TRACE(card);
    Scenario run;
    SaveConfiguration(OldCompany);
    EXPECT_EQ(run.Play({"Y", "", "", card, "E", "[7]"}), 0);
    const Screen* review = run.LastFrameWith("<M> for Mistake");
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(RowTrimmed(*review, 15), "GRAPHICS CARD:");
    EXPECT_EQ(RowTrimmed(*review, 17), "");
    EXPECT_EQ(RowTrimmed(*review, 18),
              "<M> for Mistake, <S> to Save new data, or <E> to Exit    E");
  }
}

TEST(ConfigurationScreen, ReviewRepeatsOnOtherAnswersAndMStartsOver) {
  Scenario run;
  SaveConfiguration(OldCompany);
  // "x" to the review is asked again one row lower; "m" goes back to the
  // start, with the new values.
  EXPECT_EQ(run.Play({"Y", "NEW CO, LTD.  INC", "", "3", "x", "m", "N", "[7]"}), 0);
  const Screen* again = run.LastFrameWith("WOULD YOU LIKE TO CHANGE");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(RowTrimmed(*again, 13), "COMPANY NAME:           NEW CO, LTD.  INC");
  EXPECT_EQ(RowTrimmed(*again, 15), "GRAPHICS CARD:          VGA");
  const Screen* second = run.LastFrameWith("Exit    m");  // the review asked the second time
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(RowTrimmed(*second, 19), "<M> for Mistake, <S> to Save new data, or <E> to Exit    x");
  EXPECT_EQ(RowTrimmed(*second, 20), "");
  EXPECT_EQ(RowTrimmed(*second, 21), "<M> for Mistake, <S> to Save new data, or <E> to Exit    m");
  // Nothing was saved.
  EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), OldCompanyFile);
}

TEST(ConfigurationScreen, CommaOutsideQuotesIsRedone) {
  Scenario run;
  SaveConfiguration(OldCompany);
  EXPECT_EQ(run.Play({"Y,N", "N", "[7]"}), 0);
  const Screen* redo = run.LastFrameWith("Redo from start");
  ASSERT_NE(redo, nullptr);
  EXPECT_EQ(RowTrimmed(*redo, 18), "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ? Y,N");
  EXPECT_EQ(RowTrimmed(*redo, 19), "Redo from start");
  EXPECT_EQ(RowTrimmed(*redo, 20), "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ? N");
}

TEST(ConfigurationScreen, DoubleQuoteInANameIsSavedSoItReadsBack) {
  Scenario run;
  SaveConfiguration(OldCompany);
  // Saved, then menu "6" again and "E" to re-read what was saved.
  EXPECT_EQ(run.Play({"Y", "THE \"BIG\" CO", "", "", "S", "[6]", "Y", "", "", "", "E", "[7]"}), 0);
  EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), "\"THE 'BIG' CO\",\"\",1\r\n");
  EXPECT_EQ(run.state.Configuration.CompanyName, "THE 'BIG' CO");
}

}  // namespace
}  // namespace wellrun::testing
