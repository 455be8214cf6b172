// GeneralRecovery: its two messages, over whatever the screen shows, and the
// return to the menu.
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "shell/Recovery.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

TEST(GeneralRecovery, MessagesByFailureNumber) {
  struct Case {
    int code;
    int col;
    std::string message;
  } cases[] = {
      {FailureCode::FileNotFound, 15, "BAD FILE NAME, PRESS <ENTER> AND TRY AGAIN!"},
      {FailureCode::BadFileName, 15, "BAD FILE NAME, PRESS <ENTER> AND TRY AGAIN!"},
      {FailureCode::DeviceFault, 25, "* * * * ERROR * * * *"},
      {FailureCode::SubscriptOutOfRange, 25, "* * * * ERROR * * * *"},
      {FailureCode::PathNotFound, 25, "* * * * ERROR * * * *"},
  };
  for (const Case& c : cases) {
    Scenario run;
    run.console.Colour(7, 0);
    run.console.Locate(10, 1);
    run.console.Print(std::string(80, '#'));  // the message is written over this
    run.keys.Type("q");
    GeneralRecovery(run.console, run.state, c.code);
    const Screen& screen = run.Presented(0);
    const int length = static_cast<int>(c.message.size());
    EXPECT_EQ(TextAt(screen, 10, c.col, length), c.message) << c.code;
    EXPECT_TRUE(ColoursAt(screen, 10, c.col, length, 14, 4)) << c.code;
    EXPECT_EQ(TextAt(screen, 10, 1, c.col - 1), std::string(c.col - 1, '#'));
    EXPECT_EQ(TextAt(screen, 10, c.col + length, 1), "#");
    EXPECT_EQ(run.state.ErrorCode, c.code);
    EXPECT_EQ(run.state.MenuKey, "q");
    EXPECT_EQ(run.console.Foreground(), 7);
    EXPECT_EQ(run.console.Background(), 0);
  }
}

TEST(GeneralRecovery, ReturnsToTheTextScreenFromAChartAndFromANarrowWindow) {
  Scenario run;
  run.console.SetScreenMode(ScreenMode::Vga);
  run.console.SetTextRows(60);
  run.keys.Type("q");
  GeneralRecovery(run.console, run.state, FailureCode::IllegalFunctionCall);
  EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
  EXPECT_EQ(run.console.Text().Rows(), 25);
  EXPECT_EQ(TextAt(run.console.Text(), 10, 25, 21), "* * * * ERROR * * * *");

  Scenario listing;
  listing.console.ViewPrint(5, 24);
  listing.keys.Type("q");
  GeneralRecovery(listing.console, listing.state, FailureCode::DeviceFault);
  EXPECT_EQ(listing.console.WindowTop(), 1);
  EXPECT_EQ(listing.console.WindowBottom(), 25);
}

TEST(GeneralRecovery, EAtTheMenuScreenWithoutAFileIsBadFileName) {
  Scenario second;
  WriteFileBytes("WELLRUN.CNF", ConfigurationLine("ACME", "", 2));
  second.keys.TypeLine("N");
  second.keys.Type("6");
  second.keys.TypeLine("Y");
  second.keys.TypeLine("TYPED CO");
  second.keys.TypeLine("");
  second.keys.TypeLine("");
  second.keys.TypeLine("E");
  second.keys.Type("x");
  second.keys.Type("7");
  second.keys.onPresent = [](const Screen& screen, const Graphics*) {
    // Once the menu is up, the configuration file disappears.
    if (TextAt(screen, 13, 1, 11) == "SELECTION: ") std::filesystem::remove("WELLRUN.CNF");
  };
  EXPECT_EQ(second.Run(), 0);
  const Screen* message = second.LastFrameWith("BAD FILE NAME");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(TextAt(*message, 10, 15, 43), "BAD FILE NAME, PRESS <ENTER> AND TRY AGAIN!");
  EXPECT_EQ(second.state.Configuration.CompanyName, "TYPED CO") << "typed values stay";
}

TEST(GeneralRecovery, FailedSaveFromTheMenuShowsTheErrorMessage) {
  Scenario run;
  WriteFileBytes("WELLRUN.CNF", ConfigurationLine("ACME", "", 2));
  run.keys.TypeLine("N");
  run.keys.Type("6");
  run.keys.TypeLine("Y");
  run.keys.TypeLine("");
  run.keys.TypeLine("");
  run.keys.TypeLine("");
  run.keys.TypeLine("S");
  run.keys.Type("x");
  run.keys.Type("7");
  run.keys.onPresent = [](const Screen& screen, const Graphics*) {
    // While the user reviews, the file's place is taken by a directory.
    if (screen.RowText(19).find("<S> to Save") != std::string::npos &&
        !std::filesystem::is_directory("WELLRUN.CNF")) {
      std::filesystem::remove("WELLRUN.CNF");
      std::filesystem::create_directory("WELLRUN.CNF");
    }
  };
  EXPECT_EQ(run.Run(), 0);
  const Screen* message = run.LastFrameWith("* * * * ERROR * * * *");
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(TextAt(*message, 10, 25, 21), "* * * * ERROR * * * *");
  EXPECT_TRUE(ColoursAt(*message, 10, 25, 21, 14, 4));
}

}  // namespace
}  // namespace wellrun::testing
