// Start-up: the configuration file, StartupRecovery and the first
// configuration screen.
#include <gtest/gtest.h>

#include "support/Scenario.h"

namespace wellrun::testing {
namespace {

TEST(Startup, MissingConfigurationShowsMessageThenDefaults) {
  Scenario run;
  run.keys.Type("x");      // any key after the message
  run.keys.TypeLine("N");  // leave the configuration as it is
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);

  const Screen& message = run.Presented(0);
  EXPECT_EQ(TextAt(message, 10, 1, 63),
            "CAN NOT LOCATE FILE 'WELLRUN.CNF' PLEASE CONFIGURE PROGRAM NOW.");
  EXPECT_TRUE(ColoursAt(message, 10, 1, 63, 14, 4));

  const Screen& status = run.Presented(1);
  EXPECT_EQ(RowTrimmed(status, 9), "PROGRAM CONFIGURATION");
  EXPECT_EQ(RowTrimmed(status, 13), "COMPANY NAME:           PLEASE CONFIGURE THE PROGRAM");
  EXPECT_EQ(RowTrimmed(status, 14), "PATH TO WELL FILES:");
  EXPECT_EQ(RowTrimmed(status, 15), "GRAPHICS CARD:          CGA");
  EXPECT_EQ(RowTrimmed(status, 18), "WOULD YOU LIKE TO CHANGE THE CONFIGURATION (Y or N) ?");
  EXPECT_FALSE(std::filesystem::exists("WELLRUN.CNF"));
}

TEST(Startup, ShortConfigurationKeepsItemsReadBeforeTheFailure) {
  Scenario run;
  WriteFileBytes("WELLRUN.CNF", "\"ACME\",\"C:\\WELLS\\\"\r\n");
  run.keys.Type("x");
  run.keys.TypeLine("");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(TextAt(run.Presented(0), 10, 1, 19), "CAN NOT LOCATE FILE");
  EXPECT_EQ(RowTrimmed(run.Presented(1), 13), "COMPANY NAME:           ACME");
  EXPECT_EQ(RowTrimmed(run.Presented(1), 14), "PATH TO WELL FILES:     C:\\WELLS\\");
}

TEST(Startup, SavedConfigurationIsReadAndShown) {
  Scenario run;
  WriteFileBytes("WELLRUN.CNF", ConfigurationLine("ACME", "C:\\WELLS\\", 3));
  run.keys.TypeLine("n");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  const Screen& status = run.Presented(0);
  EXPECT_EQ(RowTrimmed(status, 13), "COMPANY NAME:           ACME");
  EXPECT_EQ(RowTrimmed(status, 15), "GRAPHICS CARD:          VGA");
  const Screen* menu = run.LastFrameWith("SELECTION: ");
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(RowTrimmed(*menu, 1).substr(0, 4), "ACME");
}

TEST(Startup, FailedSaveAtStartupShowsTheStartupMessageAndKeepsTypedValues) {
  Scenario run;
  std::filesystem::create_directory("WELLRUN.CNF");  // cannot be replaced by a file
  run.keys.Type("x");
  run.keys.TypeLine("Y");
  run.keys.TypeLine("ACME");
  run.keys.TypeLine("");
  run.keys.TypeLine("");
  run.keys.TypeLine("S");
  run.keys.Type("x");
  run.keys.TypeLine("N");
  run.keys.Type("7");
  EXPECT_EQ(run.Run(), 0);
  int messages = 0;
  for (const Screen& frame : run.keys.Frames()) {
    if (TextAt(frame, 10, 1, 19) == "CAN NOT LOCATE FILE") ++messages;
  }
  EXPECT_EQ(messages, 2);
  const Screen* again = run.LastFrameWith("WOULD YOU LIKE TO CHANGE");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(RowTrimmed(*again, 13), "COMPANY NAME:           ACME");
}

}  // namespace
}  // namespace wellrun::testing
