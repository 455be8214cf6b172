// The messages the recoveries show on row 10, yellow on red, over whatever
// the screen held: checked where a person sees them, text and colours.
#pragma once

#include <gtest/gtest.h>

#include "console/Screen.h"
#include "support/Scenario.h"

namespace wellrun::testing {

enum class RecoveryMessage {
  Error,                  // "* * * * ERROR * * * *" from column 25
  BadFileName,            // "BAD FILE NAME, PRESS <ENTER> AND TRY AGAIN!" from column 15
  ConfigurationNotFound,  // the start-up message, from column 1
};

// Success when row 10 of the screen shows the message in its place and colours.
::testing::AssertionResult ShowsRecoveryMessage(const Screen& screen, RecoveryMessage message);

// Success when the last presented screen holding the message's text shows it so.
::testing::AssertionResult ShowedRecoveryMessage(const Scenario& run, RecoveryMessage message);

// How many presented screens showed the message.
int TimesShown(const Scenario& run, RecoveryMessage message);

}  // namespace wellrun::testing
