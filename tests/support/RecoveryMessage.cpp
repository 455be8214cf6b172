/*
 * Checks a recovery message on a text screen. Of gives each message's text and start column on row
 * 10, and ShowsRecoveryMessage compares that run of cells in text and then in colours. The other
 * two apply that check to the frames a scenario presented: the newest frame holding the text, or
 * every frame.
 */
#include "support/RecoveryMessage.h"

#include <string>

#include "support/ScreenText.h"

namespace wellrun::testing {

namespace {

struct Shown {
  int col;
  std::string text;
};

// Any value outside the three messages gets column 0 and an empty text.
Shown Of(RecoveryMessage message) {
  switch (message) {
    case RecoveryMessage::Error: return {25, "* * * * ERROR * * * *"};
    case RecoveryMessage::BadFileName: return {15, "BAD FILE NAME, PRESS <ENTER> AND TRY AGAIN!"};
    case RecoveryMessage::ConfigurationNotFound:
      return {1, "CAN NOT LOCATE FILE 'WELLRUN.CNF' PLEASE CONFIGURE PROGRAM NOW."};
  }
  return {};
}

constexpr int MessageRow = 10;

}  // namespace

::testing::AssertionResult ShowsRecoveryMessage(const Screen& screen, RecoveryMessage message) {
  const Shown shown = Of(message);
  const int length = static_cast<int>(shown.text.size());
  // TextAt stops at the screen's last column, so a message running past the edge reads shorter and
  // fails the comparison.
  const std::string text = TextAt(screen, MessageRow, shown.col, length);
  if (text != shown.text) {
    return ::testing::AssertionFailure() << "row 10 from column " << shown.col << " reads \""
                                         << text << "\", not \"" << shown.text << "\"";
  }
  // 14 on 4 are the PC colour numbers for yellow on red. Text is checked first, so a wrong message
  // is reported as wrong text, not as wrong colours.
  if (!ColoursAt(screen, MessageRow, shown.col, length, 14, 4)) {
    return ::testing::AssertionFailure() << "\"" << shown.text << "\" is not yellow on red";
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult ShowedRecoveryMessage(const Scenario& run, RecoveryMessage message) {
  const Screen* screen = run.LastFrameWith(Of(message).text);
  if (screen == nullptr) {
    return ::testing::AssertionFailure() << "no screen showed \"" << Of(message).text << "\"";
  }
  return ShowsRecoveryMessage(*screen, message);
}

int TimesShown(const Scenario& run, RecoveryMessage message) {
  int times = 0;
  for (const Screen& frame : run.keys.Frames()) {
    // A message that stays up across several key waits is counted once for each of those frames.
    if (ShowsRecoveryMessage(frame, message)) ++times;
  }
  return times;
}

}  // namespace wellrun::testing
