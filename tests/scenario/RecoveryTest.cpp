// GeneralRecovery: its two messages, over whatever the screen shows, and the
// return to the menu.
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "shell/Recovery.h"
#include "support/MenuStart.h"
#include "support/RecoveryMessage.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

TEST(GeneralRecovery, MessagesByFailureNumber) {
  struct Case {
    int code;
    RecoveryMessage message;
    int col, length;  // where the message stands on row 10
  } cases[] = {
      {FailureCode::FileNotFound, RecoveryMessage::BadFileName, 15, 43},
      {FailureCode::BadFileName, RecoveryMessage::BadFileName, 15, 43},
      {FailureCode::DeviceFault, RecoveryMessage::Error, 25, 21},
      {FailureCode::SubscriptOutOfRange, RecoveryMessage::Error, 25, 21},
      {FailureCode::PathNotFound, RecoveryMessage::Error, 25, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Scenario run;
    run.console.Colour(7, 0);
    run.console.Locate(10, 1);
    run.console.Print(std::string(80, '#'));  // the message is written over this
    Queue(run.keys, {"[q]"});
    GeneralRecovery(run.console, run.state, c.code);
    const Screen& screen = run.Presented(0);
    EXPECT_TRUE(ShowsRecoveryMessage(screen, c.message));
    EXPECT_EQ(TextAt(screen, 10, 1, c.col - 1), std::string(c.col - 1, '#'));
    EXPECT_EQ(TextAt(screen, 10, c.col + c.length, 1), "#");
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
  Queue(run.keys, {"[q]"});
  GeneralRecovery(run.console, run.state, FailureCode::IllegalFunctionCall);
  EXPECT_EQ(run.console.Mode(), ScreenMode::Text);
  EXPECT_EQ(run.console.Text().Rows(), 25);
  EXPECT_TRUE(ShowsRecoveryMessage(run.console.Text(), RecoveryMessage::Error));

  Scenario listing;
  listing.console.ViewPrint(5, 24);
  Queue(listing.keys, {"[q]"});
  GeneralRecovery(listing.console, listing.state, FailureCode::DeviceFault);
  EXPECT_EQ(listing.console.WindowTop(), 1);
  EXPECT_EQ(listing.console.WindowBottom(), 25);
}

// Menu "6" with answers typed, then a save or a re-read ("E") that the file
// system refuses: the recovery's message, and the typed values stay.
TEST(GeneralRecovery, ConfigurationThatCannotBeSavedOrReadAgain) {
  struct Case {
    const char* what;
    KeyScript answers;  // after "6" and "Y"
    // Run at every presented screen: takes the file away at the right moment.
    void (*onScreen)(const Screen&);
    RecoveryMessage message;
    const char* companyAfter;
  } cases[] = {
      {"E at the menu screen without a file is bad file name",
       {"TYPED CO", "", "", "E"},
       [](const Screen& screen) {
         // Once the menu is up, the configuration file disappears.
         if (TextAt(screen, 13, 1, 11) == "SELECTION: ") std::filesystem::remove("WELLRUN.CNF");
       },
       RecoveryMessage::BadFileName,
       "TYPED CO"},
      {"a failed save from the menu is an error",
       {"", "", "", "S"},
       [](const Screen& screen) {
         // While the user reviews, the file's place is taken by a directory.
         if (screen.RowText(19).find("<S> to Save") != std::string::npos &&
             !std::filesystem::is_directory("WELLRUN.CNF")) {
           std::filesystem::remove("WELLRUN.CNF");
           std::filesystem::create_directory("WELLRUN.CNF");
         }
       },
       RecoveryMessage::Error,
       "ACME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scenario run;
    StartAtMenu(run, {.card = 2});
    run.keys.onPresent = [&c](const Screen& screen, const Graphics*) { c.onScreen(screen); };
    EXPECT_EQ(run.Play(Join({{"[6]", "Y"}, c.answers, {"[x]", "[7]"}})), 0);
    EXPECT_TRUE(ShowedRecoveryMessage(run, c.message));
    EXPECT_EQ(run.state.Configuration.CompanyName, c.companyAfter) << "typed values stay";
  }
}

}  // namespace
}  // namespace wellrun::testing
