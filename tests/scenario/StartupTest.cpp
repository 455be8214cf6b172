// Start-up: the configuration file, StartupRecovery and the first
// configuration screen.
#include <gtest/gtest.h>

#include "support/MenuStart.h"
#include "support/RecoveryMessage.h"
#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

// "[x]" dismisses the missing-file message, "N" keeps the defaults shown, and "[7]" quits from the
// menu.
TEST(Startup, MissingConfigurationShowsMessageThenDefaults) {
  Scenario run;
  // Any key after the message, "N" to leave the configuration as it is.
  EXPECT_EQ(run.Play({"[x]", "N", "[7]"}), 0);

  EXPECT_TRUE(ShowsRecoveryMessage(run.Presented(0), RecoveryMessage::ConfigurationNotFound));
  const Screen& status = run.Presented(1);
  EXPECT_EQ(RowTrimmed(status, 9), "PROGRAM CONFIGURATION");
  EXPECT_EQ(RowTrimmed(status, 13), "COMPANY NAME:           PLEASE CONFIGURE THE PROGRAM");
  EXPECT_EQ(RowTrimmed(status, 14), "PATH TO WELL FILES:");
  EXPECT_EQ(RowTrimmed(status, 15), "GRAPHICS CARD:          CGA");
  EXPECT_EQ(RowTrimmed(status, 18), "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ?");
  // Declining to change the configuration writes no file.
  EXPECT_FALSE(std::filesystem::exists("WELLRUN.CNF"));
}

// The file holds only two quoted items, so reading stops with the start-up message, but the
// company and path read before the failure still show.
TEST(Startup, ShortConfigurationKeepsItemsReadBeforeTheFailure) {
  Scenario run;
  WriteFileBytes("WELLRUN.CNF", "\"ACME\",\"C:\\WELLS\\\"\r\n");
  EXPECT_EQ(run.Play({"[x]", "", "[7]"}), 0);
  EXPECT_TRUE(ShowsRecoveryMessage(run.Presented(0), RecoveryMessage::ConfigurationNotFound));
  EXPECT_EQ(RowTrimmed(run.Presented(1), 13), "COMPANY NAME:           ACME");
  EXPECT_EQ(RowTrimmed(run.Presented(1), 14), "PATH TO WELL FILES:     C:\\WELLS\\");
}

// A readable file brings no message, so the first presented screen is already the configuration
// status. Card 3 is shown as VGA.
TEST(Startup, SavedConfigurationIsReadAndShown) {
  Scenario run;
  SaveConfiguration({.company = "ACME", .path = "C:\\WELLS\\", .card = 3});
  EXPECT_EQ(run.Play({"n", "[7]"}), 0);
  const Screen& status = run.Presented(0);
  EXPECT_EQ(RowTrimmed(status, 13), "COMPANY NAME:           ACME");
  EXPECT_EQ(RowTrimmed(status, 15), "GRAPHICS CARD:          VGA");
  const Screen* menu = run.LastFrameWith("SELECTION: ");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowTrimmed(*menu, 1).substr(0, 4), "ACME");
}

// A directory under the configuration's name fails the first read and the later save, so the
// start-up message appears twice. The company typed in between survives both failures.
TEST(Startup, FailedSaveAtStartupShowsTheStartupMessageAndKeepsTypedValues) {
  Scenario run;
  std::filesystem::create_directory("WELLRUN.CNF");  // cannot be replaced by a file
  EXPECT_EQ(run.Play({"[x]", "Y", "ACME", "", "", "S", "[x]", "N", "[7]"}), 0);
  EXPECT_EQ(TimesShown(run, RecoveryMessage::ConfigurationNotFound), 2);
  const Screen* again = run.LastFrameWith("WOULD YOU LIKE TO CHANGE");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(RowTrimmed(*again, 13), "COMPANY NAME:           ACME");
}

}  // namespace
}  // namespace wellrun::testing
