// The start-up questions on a pseudo-terminal that plays the terminal: what
// is asked, what the answers give, how long a silent terminal holds up the
// start, and that the terminal's modes come back as they were.
#include <gtest/gtest.h>
#include <poll.h>
#include <termios.h>

#include <chrono>

#include "support/PseudoTerminal.h"
#include "terminal/CapabilityProbe.h"

namespace wellrun {
namespace {

using Clock = std::chrono::steady_clock;

void ExpectCookedModes(int fd) {
  termios modes{};
  ASSERT_EQ(tcgetattr(fd, &modes), 0);
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
}

TEST(CapabilityProbe, AnswersSplitAcrossReadsWithKeysAmongThem) {
  PseudoTerminal pty(80, 25);
  pty.AnswerOnce("\x1b[c",
                 {"1", "\x1b_Gi=31;O", "K\x1b\\\x1b[?2;0;800;", "600S\x1b[?62;", "4;22c"});
  const ProbeResult result = ProbeTerminal(pty.SlaveFd(), pty.SlaveFd(), 1000);
  EXPECT_EQ(pty.Drain(), TerminalQuestions);
  EXPECT_TRUE(result.abilities.answered);
  EXPECT_TRUE(result.abilities.kittyGraphics);
  EXPECT_TRUE(result.abilities.sixel);
  EXPECT_EQ(result.abilities.sixelMaxWidth, 800);
  EXPECT_EQ(result.abilities.sixelMaxHeight, 600);
  EXPECT_EQ(result.typedAhead, "1");
  ExpectCookedModes(pty.SlaveFd());
}

TEST(CapabilityProbe, SilentTerminalIsGivenUpQuietly) {
  PseudoTerminal pty(80, 25);
  const auto start = Clock::now();
  const ProbeResult result = ProbeTerminal(pty.SlaveFd(), pty.SlaveFd(), 120);
  const auto waited = Clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(115));
  EXPECT_LT(waited, std::chrono::milliseconds(1000));
  EXPECT_EQ(result.abilities, TerminalAbilities{});
  EXPECT_EQ(result.typedAhead, "");
  ExpectCookedModes(pty.SlaveFd());
}

// The probe's time as the test sets it: each piece of input that comes
// counts as arriving stepMs after the one before (the first stepMs after
// the start), however long the pseudo-terminal really took; a wait that
// ends before the next piece is due lasts to its end.
class PacedClock final : public ProbeClock {
 public:
  explicit PacedClock(int stepMs) : step_(stepMs), due_(now_ + step_) {}
  Time Now() override { return now_; }
  int WaitForInput(pollfd& input, Time until) override {
    if (due_ > until) {
      now_ = until;
      return 0;
    }
    const int ready = poll(&input, 1, 10000);
    if (ready == 0) {
      now_ = until;  // the pseudo-terminal never answered
    } else if (ready > 0) {
      now_ = due_;
      due_ += step_;
    }
    return ready;
  }

 private:
  std::chrono::milliseconds step_;
  Time now_{};
  Time due_;
};

// An answer that has begun when the time is up is read to its end, so its
// tail never comes to the program as typed keys: its pieces come at 30, 60,
// 90 and 120 ms, the deadline is at 40 ms.
TEST(CapabilityProbe, AnswerRunningOverTheDeadlineIsReadToItsEnd) {
  PseudoTerminal pty(80, 25);
  pty.AnswerOnce("\x1b[c", {"\x1b[?6", "2;", "4", "c"}, 30);
  PacedClock clock(30);
  const ProbeResult result = ProbeTerminal(pty.SlaveFd(), pty.SlaveFd(), 40, clock);
  EXPECT_TRUE(result.abilities.answered);
  EXPECT_TRUE(result.abilities.sixel);
  EXPECT_EQ(result.typedAhead, "");
}

TEST(CapabilityProbe, NotATerminalIsNotAsked) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const ProbeResult result = ProbeTerminal(pipeFds[0], pipeFds[1], 200);
  EXPECT_FALSE(result.abilities.answered);
  close(pipeFds[0]);
  close(pipeFds[1]);
}

}  // namespace
}  // namespace wellrun
