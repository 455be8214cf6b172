// The start-up questions on a pseudo-terminal that plays the terminal: what
// is asked, what the answers give, how long a silent terminal holds up the
// start, and that the terminal's modes come back as they were.
#include <gtest/gtest.h>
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

// An answer that has begun when the time is up is read to its end, so its
// tail never comes to the program as typed keys.
TEST(CapabilityProbe, AnswerRunningOverTheDeadlineIsReadToItsEnd) {
  PseudoTerminal pty(80, 25);
  pty.AnswerOnce("\x1b[c", {"\x1b[?6", "2;", "4", "c"}, 30);
  const ProbeResult result = ProbeTerminal(pty.SlaveFd(), pty.SlaveFd(), 40);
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
