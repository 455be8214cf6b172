#include "terminal/CapabilityProbe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "files/WriteAll.h"

namespace wellrun {
namespace {

// An answer begun before the deadline may go on while its bytes keep coming,
// each within this time, up to the longest wait: its tail must not be read
// as keys later.
constexpr int GraceMs = 100;
constexpr int LongestMs = 1000;

// The terminal in raw input for as long as this lives, and back in the
// modes it had afterwards, however the questions end.
class RawInput {
 public:
  explicit RawInput(int fd) : fd_(fd) {
    if (!isatty(fd) || tcgetattr(fd, &saved_) != 0) return;
    // Answers must be readable byte by byte, not echoed, not turned into
    // signals or line edits. Input typed beforehand is kept, not flushed.
    termios raw = saved_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
    raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    active_ = tcsetattr(fd, TCSANOW, &raw) == 0;
  }
  ~RawInput() {
    if (active_) tcsetattr(fd_, TCSANOW, &saved_);
  }
  RawInput(const RawInput&) = delete;
  RawInput& operator=(const RawInput&) = delete;

  bool Active() const { return active_; }

 private:
  int fd_;
  termios saved_{};
  bool active_ = false;
};

class SteadyClock final : public ProbeClock {
 public:
  Time Now() override { return std::chrono::steady_clock::now(); }
  int WaitForInput(pollfd& input, Time until) override {
    // Whole milliseconds, one more so that the wait does not end early.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Now()).count();
    return poll(&input, 1, static_cast<int>(std::max<long long>(0, left + 1)));
  }
};

}  // namespace

ProbeResult ProbeTerminal(int inFd, int outFd, int deadlineMs) {
  SteadyClock clock;
  return ProbeTerminal(inFd, outFd, deadlineMs, clock);
}

ProbeResult ProbeTerminal(int inFd, int outFd, int deadlineMs, ProbeClock& clock) {
  ProbeResult result;
  if (deadlineMs <= 0) return result;
  const RawInput raw(inFd);
  if (!raw.Active()) return result;

  const auto start = clock.Now();
  const auto deadline = start + std::chrono::milliseconds(deadlineMs);
  const auto latest = start + std::chrono::milliseconds(std::max(deadlineMs, LongestMs));
  auto lastRead = start;
  ReplyParser parser;
  if (WriteAll(outFd, TerminalQuestions.data(), TerminalQuestions.size()) == 0) {
    while (!parser.Finished()) {
      const auto now = clock.Now();
      auto until = deadline;
      if (parser.InSequence()) {
        until = std::max(deadline, std::min(latest, lastRead + std::chrono::milliseconds(GraceMs)));
      }
      if (now >= until) break;
      pollfd input{inFd, POLLIN, 0};
      const int ready = clock.WaitForInput(input, until);
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) continue;
      if ((input.revents & POLLIN) == 0) break;  // hung up
      char buffer[512];
      const ssize_t n = ::read(inFd, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) break;
      parser.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      lastRead = clock.Now();
    }
  }
  result.abilities = parser.Abilities();
  // An answer cut off by the deadline is dropped with its start.
  result.typedAhead = parser.TakeOtherBytes();
  return result;
}

}  // namespace wellrun
