// The keys of the terminal frontend: read through the curses library with
// a time limit, decoded into console keys, escape sequences the terminal
// description does not name told from a lone Esc, and a resize followed.
#include <curses.h>
#include <poll.h>

#include <chrono>

#include "terminal/EscapeScanner.h"
#include "terminal/KeyDecoder.h"
#include "terminal/TerminalFrontend.h"

namespace wellrun {

std::string TerminalFrontend::ReadKey(int timeoutMs) {
  if (screen_ == nullptr) return {};
  set_term(screen_);
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(0, timeoutMs));
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      // Whole milliseconds, rounded up so that the wait does not end early.
      const auto left =
          std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now()).count();
      wait = static_cast<int>(std::max<long long>(0, (left + 999) / 1000));
    }
    wtimeout(stdscr, wait);
    wint_t code = 0;
    const int status = wget_wch(stdscr, &code);
    if (status == ERR) {
      if (timeoutMs >= 0 && Clock::now() >= deadline) return {};
      // The read failed before its time was up although the input reports
      // data or a hang-up: the input has ended (the terminal is gone), and
      // waiting on would spin. End the run the way Ctrl+Break does.
      if (InputGone()) return Keys::Break;
      continue;
    }
    if (status == KEY_CODE_YES && code == KEY_RESIZE) {
      FollowWindowSize();
      if (showing_ != Showing::Nothing) Redraw();
      continue;
    }
    // Keys the library numbers beyond its own are known by their names.
    const char* name =
        status == KEY_CODE_YES && code > KEY_MAX ? keyname(static_cast<int>(code)) : nullptr;
    std::string key = DecodeKey(
        {status == KEY_CODE_YES, static_cast<std::uint32_t>(code), name != nullptr ? name : ""});
    if (key == Keys::Escape) {
      if (std::optional<std::string> sequence = ReadEscapeSequence()) key = std::move(*sequence);
    }
    if (key.empty()) continue;
    // The curses library may hand out keys typed before a resize ahead of
    // the resize itself; the picture follows the size before the key goes on.
    if (FollowWindowSize() && showing_ != Showing::Nothing) Redraw();
    // Behind the notice the screen cannot be seen: a key would act blind.
    if (showing_ == Showing::Notice && key != Keys::Break) continue;
    return key;
  }
}

// Esc followed at once by more input is an escape sequence that the
// terminal description did not name; it is decoded where it is a common key
// and dropped otherwise (Ctrl+arrow, Alt+letter, a late answer of the
// terminal), so that it never counts as Esc followed by text: Esc can end
// the program. Nothing for a lone Esc.
std::optional<std::string> TerminalFrontend::ReadEscapeSequence() {
  EscapeScanner scanner;
  scanner.Begin();
  wtimeout(stdscr, 0);  // nothing at once: a lone Esc
  for (bool first = true;; first = false) {
    wint_t code = 0;
    const int status = wget_wch(stdscr, &code);
    if (status == ERR) {
      if (first) return std::nullopt;
      return std::string{};  // the rest never came
    }
    if (status == KEY_CODE_YES) {
      if (code == KEY_RESIZE) ungetch(KEY_RESIZE);
      if (first && code == KEY_RESIZE) return std::nullopt;
      return std::string{};  // Alt with a function key, or a sequence cut short
    }
    // Characters beyond ASCII only matter as not being part of a sequence.
    switch (scanner.Feed(code < 0x80 ? static_cast<char>(code) : '\x80')) {
      case EscapeScanner::Step::More:
        // The rest of a sequence (a terminal's answer above all) may come a moment later.
        wtimeout(stdscr, EscDelayMs);
        continue;
      case EscapeScanner::Step::Done: return DecodeEscapeSequence(scanner.Sequence());
      case EscapeScanner::Step::Broken:
        // What broke the sequence is read again as input of its own, after
        // the Esc that came before it inside a string.
        unget_wch(static_cast<wchar_t>(code));
        if (scanner.Leftover().size() > 1) unget_wch(L'\x1b');
        if (scanner.Kind() == EscapeKind::Unknown) return std::nullopt;  // Esc pressed twice
        return std::string{};
    }
  }
}

bool TerminalFrontend::InputGone() const {
  pollfd input{fileno(options_.in), POLLIN, 0};
  return poll(&input, 1, 0) > 0 && input.revents != 0;
}

}  // namespace wellrun
