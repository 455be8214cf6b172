// The configuration screen: its dialogue and the file it writes.
#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

// Starts with a saved configuration so the screen comes up without a message.
void Configured(Scenario&) { WriteFileBytes("WELLRUN.CNF", ConfigurationLine("OLD CO", "", 1)); }

TEST(ConfigurationScreen, EditAndSaveWritesTheRecordByteForByte) {
  Scenario run;
  run.keys.Type("x");
  run.keys.TypeLine(" y ");
  run.keys.TypeLine("ACME");
  run.keys.TypeLine("C:\\WELLS");
  run.keys.TypeLine("2");
  run.keys.TypeLine("s");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), "\"ACME\",\"C:\\WELLS\\\",2\r\n");

  // The edit rows as the user saw them when typing the card.
  const Screen* edit = run.LastFrameWith("SELECTION   ?");
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(RowTrimmed(*edit, 18), "ENTER NEW VALUES OR JUST PRESS <ENTER> TO LEAVE UNCHANGED ...");
  EXPECT_TRUE(ColoursAt(*edit, 18, 1, 10, 14, 0));
  EXPECT_EQ(RowTrimmed(*edit, 20), "NEW COMPANY NAME          ACME");
  EXPECT_EQ(RowTrimmed(*edit, 21), "NEW PATH FOR WELL FILES   C:\\WELLS");
  EXPECT_EQ(RowTrimmed(*edit, 22), "GRAPHICS CARD:");
  EXPECT_EQ(RowTrimmed(*edit, 24), "     2 = EGA");
  EXPECT_EQ(RowTrimmed(*edit, 25), "     3 = VGA             SELECTION   ? 2");
}

TEST(ConfigurationScreen, AnswersOtherThanYLeaveEverythingAlone) {
  for (const char* answer : {"", "N", "YES", "no"}) {
    Scenario run;
    Configured(run);
    run.keys.TypeLine(answer);
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0) << answer;
    EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), ConfigurationLine("OLD CO", "", 1)) << answer;
    EXPECT_EQ(run.state.Configuration.CompanyName, "OLD CO");
  }
}

TEST(ConfigurationScreen, EmptyAnswersKeepValuesAndPathGetsItsBackslash) {
  struct Case {
    const char* path;
    const char* stored;
  } cases[] = {{"C:\\WELLS", "C:\\WELLS\\"}, {"C:\\WELLS\\", "C:\\WELLS\\"}, {"", ""}};
  for (const Case& c : cases) {
    Scenario run;
    Configured(run);
    run.keys.TypeLine("Y");
    run.keys.TypeLine("");
    run.keys.TypeLine(c.path);
    run.keys.TypeLine("");
    run.keys.TypeLine("S");
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.state.Configuration.CompanyName, "OLD CO");
    EXPECT_EQ(run.state.Configuration.WellPath, c.stored);
    EXPECT_EQ(run.state.Configuration.GraphicsCard, 1);
  }
}

TEST(ConfigurationScreen, CardWithoutNameMovesLaterRowsUp) {
  struct Case {
    const char* answer;
    float stored;
  } cases[] = {{"4", 4}, {"X", 0}};
  for (const Case& c : cases) {
    Scenario run;
    Configured(run);
    run.keys.TypeLine("Y");
    run.keys.TypeLine("");
    run.keys.TypeLine("");
    run.keys.TypeLine(c.answer);
    run.keys.TypeLine("E");  // back to the saved values
    run.keys.Type("7");
    EXPECT_EQ(run.Run(), 0);
    const Screen* review = run.LastFrameWith("<M> for Mistake");
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(RowTrimmed(*review, 15), "GRAPHICS CARD:");
    EXPECT_EQ(RowTrimmed(*review, 17), "");
    EXPECT_EQ(RowTrimmed(*review, 18),
              "<M> for Mistake, <S> to Save new data, or <E> to Exit    E");
    EXPECT_EQ(run.state.Configuration.GraphicsCard, 1) << "E re-reads the saved file";
  }
}

TEST(ConfigurationScreen, ReviewRepeatsOnOtherAnswersAndMStartsOver) {
  Scenario run;
  Configured(run);
  run.keys.TypeLine("Y");
  run.keys.TypeLine("NEW CO, LTD.  INC");
  run.keys.TypeLine("");
  run.keys.TypeLine("3");
  run.keys.TypeLine("x");  // asked again one row lower
  run.keys.TypeLine("m");  // back to the start, with the new values
  run.keys.TypeLine("N");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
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
  EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), ConfigurationLine("OLD CO", "", 1));
}

TEST(ConfigurationScreen, CommaOutsideQuotesIsRedone) {
  Scenario run;
  Configured(run);
  run.keys.TypeLine("Y,N");
  run.keys.TypeLine("N");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  const Screen* redo = run.LastFrameWith("Redo from start");
  ASSERT_NE(redo, nullptr);
  EXPECT_EQ(RowTrimmed(*redo, 18), "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ? Y,N");
  EXPECT_EQ(RowTrimmed(*redo, 19), "Redo from start");
  EXPECT_EQ(RowTrimmed(*redo, 20), "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ? N");
}

TEST(ConfigurationScreen, DoubleQuoteInANameIsSavedSoItReadsBack) {
  Scenario run;
  Configured(run);
  run.keys.TypeLine("Y");
  run.keys.TypeLine("THE \"BIG\" CO");
  run.keys.TypeLine("");
  run.keys.TypeLine("");
  run.keys.TypeLine("S");
  run.keys.Type("6");
  run.keys.TypeLine("Y");
  run.keys.TypeLine("");
  run.keys.TypeLine("");
  run.keys.TypeLine("");
  run.keys.TypeLine("E");  // re-read what was saved
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(ReadFileBytes("WELLRUN.CNF"), "\"THE 'BIG' CO\",\"\",1\r\n");
  EXPECT_EQ(run.state.Configuration.CompanyName, "THE 'BIG' CO");
}

}  // namespace
}  // namespace wellrun::testing
