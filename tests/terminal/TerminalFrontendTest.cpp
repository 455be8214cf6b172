// The frontend on a pseudo-terminal of type xterm-256color: what it writes,
// what it reads, and how it leaves the terminal.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "files/HostErrors.h"
#include "files/WriteAll.h"
#include "graphics/Graphics.h"
#include "support/PseudoTerminal.h"
#include "support/ScopedEnvironment.h"
#include "support/ScreenFixtures.h"
#include "terminal/TerminalFrontend.h"

namespace wellrun {
namespace {

Screen MenuScreen() {
  Screen screen(80, 25);
  for (int col = 1; col <= 79; ++col) {
    screen.Put(1, col, {' ', 15, 4});
    screen.Put(2, col, {' ', 15, 4});
  }
  Write(screen, 1, 1, "PETRO ENGINEERING", 15, 4);
  Write(screen, 1, 70, "03-07-1988", 15, 4);
  Write(screen, 2, 30, "MAIN MENU", 15, 4);
  Write(screen, 4, 1, "(1) SELECT WELL", 12);
  Write(screen, 10, 1, "(7) EXIT PROGRAM", 12);
  Write(screen, 13, 1, "SELECTION: ", 11);
  return screen;
}

// Every byte of the output is part of a whole UTF-8 character, and no
// character is a C1 control (0x80-0x9F), which some terminals obey.
bool CleanUtf8(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    int length = lead < 0x80         ? 1
                 : (lead >> 5) == 6  ? 2
                 : (lead >> 4) == 14 ? 3
                 : (lead >> 3) == 30 ? 4
                                     : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size()) return false;
    char32_t cp = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (cp >= 0x80 && cp < 0xA0) return false;
    i += static_cast<std::size_t>(length);
  }
  return true;
}

class TerminalFrontendTest : public ::testing::Test {
 protected:
  void Start(int cols = 80, int rows = 25, std::string type = "xterm-256color") {
    pty = std::make_unique<PseudoTerminal>(cols, rows);
    // A terminal without pixel graphics, answering as one.
    pty->AnswerOnce("\x1b[c", {"\x1b[?62;22c"});
    TerminalOptions options;
    options.out = pty->Out();
    options.in = pty->In();
    options.terminalType = std::move(type);
    options.insideMultiplexer = false;
    frontend = std::make_unique<TerminalFrontend>(options);
    startBytes = pty->Drain();
  }
  void TearDown() override {
    frontend.reset();
    pty.reset();
  }

  const ScopedEnvironment locale = Utf8Locale();
  std::unique_ptr<PseudoTerminal> pty;
  std::unique_ptr<TerminalFrontend> frontend;
  std::string startBytes;
};

TEST_F(TerminalFrontendTest, StartsOnTheAlternateScreenWithTheCursorHidden) {
  Start();
  EXPECT_NE(startBytes.find("\x1b[?1049h"), std::string::npos);
  EXPECT_NE(startBytes.find("\x1b[?25l"), std::string::npos);
  EXPECT_EQ(frontend->Depth(), ColourDepth::Palette256);
}

TEST_F(TerminalFrontendTest, ControlBytesInTextReachTheTerminalAsGlyphs) {
  Start();
  Screen screen(80, 25);
  // A date text from a file carrying a title-setting sequence, a bell and a
  // one-byte control sequence introducer.
  Write(screen, 5, 1,
        "03-07\x1b]0;pwned\x07-1988\x9b"
        "31m",
        14, 1);
  frontend->Present(screen, nullptr);
  const std::string out = pty->Drain();
  EXPECT_EQ(out.find("\x1b]0;pwned"), std::string::npos);
  EXPECT_EQ(out.find('\x07'), std::string::npos);
  EXPECT_TRUE(CleanUtf8(out));
  EXPECT_NE(out.find("03-07\xE2\x86\x90]0;pwned\xE2\x80\xA2-1988\xC2\xA2"
                     "31m"),
            std::string::npos);
}

TEST_F(TerminalFrontendTest, OnlyChangesAreWritten) {
  Start();
  Screen menu = MenuScreen();
  frontend->Present(menu, nullptr);
  const std::string first = pty->Drain();
  EXPECT_NE(first.find("MAIN MENU"), std::string::npos);
  EXPECT_NE(first.find("38;5;"), std::string::npos);  // colours of the 256-colour cube

  frontend->Present(menu, nullptr);
  EXPECT_EQ(pty->Drain(150), "");

  // The same picture drawn again from scratch, as a screen that is cleared
  // and written anew would be.
  const Screen again = MenuScreen();
  frontend->Present(again, nullptr);
  EXPECT_EQ(pty->Drain(150), "");

  menu.Put(13, 12, {'3', 11, 0});
  frontend->Present(menu, nullptr);
  const std::string change = pty->Drain();
  EXPECT_NE(change.find('3'), std::string::npos);
  EXPECT_LT(change.size(), 40u) << change;
}

TEST_F(TerminalFrontendTest, CursorFollowsTheScreen) {
  Start();
  Screen screen = MenuScreen();
  screen.cursor = {20, 40, true};
  frontend->Present(screen, nullptr);
  const std::string shown = pty->Drain();
  EXPECT_NE(shown.find("\x1b[?25h"), std::string::npos);     // cursor shown
  EXPECT_NE(shown.rfind("\x1b[20;40H"), std::string::npos);  // placed at row 20, column 40

  // Only the cursor moves: nothing else is written.
  screen.cursor = {13, 12, true};
  frontend->Present(screen, nullptr);
  EXPECT_EQ(pty->Drain(), "\x1b[13;12H");

  screen.cursor.visible = false;
  frontend->Present(screen, nullptr);
  EXPECT_NE(pty->Drain().find("\x1b[?25l"), std::string::npos);
}

TEST_F(TerminalFrontendTest, TypedKeysBecomeConsoleKeys) {
  Start();
  const struct {
    const char* typed;
    std::string key;
  } cases[] = {
      {"7", "7"},
      {"\r", Keys::Enter},
      {"\x7f", Keys::Backspace},
      {"\t", Keys::Tab},
      {"\x03", Keys::Break},   // Ctrl+C: a key, not a signal
      {"\x1bOA", Keys::Up},    // as the terminal description names it
      {"\x1b[B", Keys::Down},  // the other common form
      {"\x1b[Z", Keys::ShiftTab},
      {"\xC3\xA9", "\x82"},  // e acute, byte 130 of the code page
      {"\x1b", Keys::Escape},
      {"\x1b[1;5Ax", "x"},  // Ctrl+Up is dropped, not taken as Esc
      {"\xE2\x82\xAC"
       "a",
       "a"},  // the euro sign has no byte
  };
  for (const auto& c : cases) {
    pty->Type(c.typed);
    EXPECT_EQ(frontend->ReadKey(2000), c.key) << c.typed;
  }
}

TEST_F(TerminalFrontendTest, ReadKeyReturnsEmptyWhenTheTimeIsUp) {
  Start();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(frontend->ReadKey(60), "");
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(55));
  EXPECT_LT(waited, std::chrono::milliseconds(2000));
  EXPECT_EQ(frontend->ReadKey(0), "");
}

TEST_F(TerminalFrontendTest, SmallTerminalShowsANoticeUntilEnlarged) {
  Start(60, 20);
  const Screen menu = MenuScreen();
  frontend->Present(menu, nullptr);
  const std::string small = pty->Drain();
  EXPECT_NE(small.find("WELLRUN needs a terminal of at least 80 x 25"), std::string::npos);
  EXPECT_NE(small.find("Keys are ignored until then; Ctrl+C ends"), std::string::npos);
  EXPECT_EQ(small.find("MAIN MENU"), std::string::npos);

  pty->Resize(100, 30);
  EXPECT_EQ(frontend->ReadKey(300), "");  // the resize is handled, not a key
  const std::string enlarged = pty->Drain();
  EXPECT_NE(enlarged.find("MAIN MENU"), std::string::npos);
}

// Behind the notice the screen cannot be seen, so keys would act blind
// (5 would open the new-well dialogue, 7 end the program): they are
// dropped, not kept for later, while Ctrl+C still ends the program.
TEST_F(TerminalFrontendTest, KeysBehindTheNoticeAreIgnored) {
  Start();
  frontend->Present(MenuScreen(), nullptr);
  pty->Drain();
  pty->Resize(79, 30);
  EXPECT_EQ(frontend->ReadKey(300), "");
  EXPECT_NE(pty->Drain().find("please enlarge it"), std::string::npos);
  pty->Type("57\r\x1bOq");
  EXPECT_EQ(frontend->ReadKey(300), "");
  pty->Type("\x03");
  EXPECT_EQ(frontend->ReadKey(1000), Keys::Break);

  pty->Resize(80, 25);
  EXPECT_EQ(frontend->ReadKey(300), "");  // nothing typed behind the notice comes back
  EXPECT_NE(pty->Drain().find("MAIN MENU"), std::string::npos);
  pty->Type("5");
  EXPECT_EQ(frontend->ReadKey(1000), "5");
}

// The numeric keypad types the characters printed on it in both of its
// modes; the frontend switches it to application mode, where most of its
// keys arrive as sequences the terminal description does not name.
TEST_F(TerminalFrontendTest, KeypadTypesItsCharacters) {
  Start();
  const struct {
    const char* typed;
    std::string key;
  } cases[] = {
      {"\x1bOq", "1"},  // named by the terminal description (ka1 ... kc3)
      {"\x1bOw", "7"},
      {"\x1bOu", "5"},
      {"\x1bOp", "0"},  // not named
      {"\x1bOr", "2"},
      {"\x1bOy", "9"},
      {"\x1bOn", "."},
      {"\x1bOk", "+"},
      {"\x1bOm", "-"},
      {"\x1bOj", "*"},
      {"\x1bOo", "/"},
      {"\x1bOM", Keys::Enter},
      {"4", "4"},  // numeric mode
      {"\x1bOs\x1bOt", "3"},
      {"", "4"},
  };
  for (const auto& c : cases) {
    pty->Type(c.typed);
    EXPECT_EQ(frontend->ReadKey(2000), c.key) << c.typed;
  }
  EXPECT_NE(startBytes.find("\x1b="), std::string::npos);  // application keypad mode
}

// Everything outside the 80 x 25 text screen shows the screen's black, not
// the terminal's own background: the screen is cleared in black.
TEST_F(TerminalFrontendTest, OutsideTheTextScreenIsBlack) {
  Start(100, 30);
  const auto clear = startBytes.find("\x1b[H\x1b[2J");
  ASSERT_NE(clear, std::string::npos) << startBytes;
  // The last colours set before the clear: black (16) as the background.
  const auto black = startBytes.rfind("\x1b[48;5;16m", clear);
  ASSERT_NE(black, std::string::npos) << startBytes;
  const auto reset = startBytes.rfind("\x1b[39;49m", clear);
  EXPECT_TRUE(reset == std::string::npos || reset < black) << startBytes;
}

TEST_F(TerminalFrontendTest, CloseLeavesTheLastScreenReadable) {
  Start();
  Screen menu = MenuScreen();
  Write(menu, 13, 12, "*Break*", 11);
  frontend->Present(menu, nullptr);
  pty->Drain();
  frontend->Close(true);
  const std::string out = pty->Drain();
  const auto leave = out.find("\x1b[?1049l");
  ASSERT_NE(leave, std::string::npos);
  EXPECT_NE(out.find("MAIN MENU", leave), std::string::npos);
  EXPECT_NE(out.find("*Break*", leave), std::string::npos);
  termios modes{};
  ASSERT_EQ(tcgetattr(pty->SlaveFd(), &modes), 0);
  EXPECT_TRUE(modes.c_lflag & ICANON);
  EXPECT_TRUE(modes.c_lflag & ECHO);
  frontend->Close(true);  // a second close does nothing
  EXPECT_EQ(pty->Drain(100), "");
}

TEST_F(TerminalFrontendTest, GraphicsFrameIsShownAsCellsWithItsText) {
  Start();
  Graphics graphics;
  graphics.SetMode(ScreenMode::Vga);
  graphics.SetViewport(10, 10, 629, 469, 1, 7);
  graphics.SetWindow(0, 0, 100, 100);
  graphics.Line(0, 0, 100, 100, 14, 0xFFFF);
  Screen grid(80, 60);
  Write(grid, 60, 1, "JAN-88", 15);
  frontend->Present(grid, &graphics);
  const std::string out = pty->Drain();
  EXPECT_NE(out.find("JAN-88"), std::string::npos);
  EXPECT_NE(out.find("\xE2\xA0"), std::string::npos);  // braille dots
  EXPECT_TRUE(CleanUtf8(out));

  frontend->Present(grid, &graphics);
  EXPECT_EQ(pty->Drain(150), "");

  // Back to text: the frame is gone.
  frontend->Present(MenuScreen(), nullptr);
  const std::string text = pty->Drain();
  EXPECT_NE(text.find("MAIN MENU"), std::string::npos);
}

// A terminal the program cannot drive is refused at once with a message
// (which main prints with exit status 1), its name's control bytes escaped,
// and nothing written to the terminal.
TEST(TerminalFrontendStart, TerminalTypesItCannotDriveAreRefused) {
  const ScopedEnvironment locale = Utf8Locale();
  const struct {
    const char* name;
    const char* term;     // null: TERM unset
    std::string refusal;  // empty: starts
  } cases[] = {
      {"xterm", "xterm-256color", ""},
      {"the Linux console", "linux", ""},
      {"dumb", "dumb", "cannot drive a terminal of type \"dumb\": it cannot place the cursor"},
      {"unknown", "no-such-terminal-type",
       "cannot drive a terminal of type \"no-such-terminal-type\""},
      {"control bytes", "xterm\x1b]0;pwned\x07",
       "cannot drive a terminal of type \"xterm\\x1b]0;pwned\\x07\""},
      {"unset", nullptr, "cannot drive a terminal of type \"\": TERM is not set"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScopedEnvironment term{{"TERM", c.term}};
    PseudoTerminal pty(80, 25);
    TerminalOptions options{.out = pty.Out(),
                            .in = pty.In(),
                            .terminalType = "",  // from TERM
                            .probeMs = 0,
                            .insideMultiplexer = false};
    std::string refusal;
    try {
      TerminalFrontend frontend(options);
      frontend.Close(false);
    } catch (const std::runtime_error& error) {
      refusal = error.what();
    }
    EXPECT_EQ(refusal, c.refusal);
    if (c.refusal.empty()) continue;
    // Nothing was written to or changed on the terminal.
    EXPECT_EQ(pty.Drain(100), "");
    termios modes{};
    ASSERT_EQ(tcgetattr(pty.SlaveFd(), &modes), 0);
    EXPECT_TRUE(modes.c_lflag & ICANON);
  }
}

// Where the locale is not UTF-8 (LANG=C, the Linux console without a
// Unicode font) no byte beyond ASCII is sent: box drawing goes through the
// terminal's line-drawing set, other glyphs become ASCII stand-ins, one
// cell each, and charts in cells are drawn in ASCII strokes.
TEST(TerminalFrontendLocale, NonUtf8LocaleGetsAsciiAndLineDrawing) {
  const ScopedEnvironment locale{{"LC_ALL", "C"}, {"LANG", "C"}};
  PseudoTerminal pty(80, 25);
  TerminalOptions options{.out = pty.Out(),
                          .in = pty.In(),
                          .terminalType = "xterm-256color",
                          .probeMs = 0,
                          .insideMultiplexer = false};
  TerminalFrontend frontend(options);
  EXPECT_EQ(frontend.Glyphs(), GlyphSet::Ascii);
  pty.Drain();
  Screen screen(80, 25);
  Write(screen, 3, 1, "\xC9\xCD\xCD\xBB", 15, 1);
  Write(screen, 4, 1, "\xBA caf\x82 \x1B\xBA", 15, 1);
  frontend.Present(screen, nullptr);
  const std::string text = pty.Drain();
  EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  // xterm's line-drawing set: ESC ( 0 on, ESC ( B off.
  const auto inLineDrawing = [&text](std::string_view glyphs) {
    const auto at = text.find(glyphs);
    if (at == std::string::npos) return false;
    const auto on = text.rfind("\x1b(0", at);
    const auto off = text.rfind("\x1b(B", at);
    return on != std::string::npos && (off == std::string::npos || off < on);
  };
  EXPECT_TRUE(inLineDrawing("lqqk")) << text;
  EXPECT_FALSE(inLineDrawing(" cafe <")) << text;
  EXPECT_NE(text.find(" cafe <"), std::string::npos) << text;

  Graphics graphics;
  graphics.SetMode(ScreenMode::Vga);
  graphics.SetViewport(10, 10, 629, 469, 1, 7);
  graphics.SetWindow(0, 0, 100, 100);
  graphics.Line(0, 50, 100, 50, 14, 0xFFFF);
  Screen grid(80, 60);
  Write(grid, 60, 1, "JAN-88", 15);
  frontend.Present(grid, &graphics);
  const std::string chart = pty.Drain();
  EXPECT_TRUE(std::all_of(chart.begin(), chart.end(),
                          [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  EXPECT_NE(chart.find("JAN-88"), std::string::npos);
  // The yellow line across, in strokes ('+' where it meets the border).
  EXPECT_NE(chart.find("\x1b[38;5;227m\x1b[48;5;19m+-"), std::string::npos) << chart;
}

TEST(TerminalFrontendColours, EightColourTerminalShowsBrightTextInBold) {
  const ScopedEnvironment locale = Utf8Locale();
  PseudoTerminal pty(80, 25);
  TerminalOptions options{.out = pty.Out(),
                          .in = pty.In(),
                          .terminalType = "xterm",
                          .probeMs = 0,
                          .insideMultiplexer = false};
  TerminalFrontend frontend(options);
  EXPECT_EQ(frontend.Depth(), ColourDepth::Eight);
  pty.Drain();
  Screen screen(80, 25);
  Write(screen, 1, 1, "YELLOW", 14, 1);
  frontend.Present(screen, nullptr);
  const std::string out = pty.Drain();
  const bool bold =
      out.find("\x1b[1m") != std::string::npos || out.find("\x1b[0;1m") != std::string::npos;
  EXPECT_TRUE(bold) << out;
  EXPECT_NE(out.find("YELLOW"), std::string::npos);
}

// What a child process writes to a bare pseudo-terminal, read without any
// helper thread: the child is forked from a process with one thread only, so
// it cannot inherit a lock some other thread held at the fork.
std::string ReadUntilExit(int master, pid_t child, int& status) {
  std::string out;
  bool ended = false;
  for (int i = 0; i < 400 && !ended; ++i) {
    ended = waitpid(child, &status, WNOHANG) == child;
    pollfd p{master, POLLIN, 0};
    while (poll(&p, 1, ended ? 50 : 10) > 0) {
      char buffer[4096];
      const ssize_t n = read(master, buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<std::size_t>(n));
    }
  }
  if (!ended) {
    // A child that never ends fails the test instead of hanging it.
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "the child did not end";
  }
  return out;
}

// A child process that takes over a bare pseudo-terminal with the
// frontend, shows the menu and then runs `then`; what the terminal received
// and how the child ended.
struct ChildRun {
  std::string out;
  int status = 0;
  termios modes{};  // the terminal's modes afterwards
};
template <typename Then>
ChildRun RunInChild(Then then, int ignoredBefore = 0) {
  ChildRun run;
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_col = 80;
  size.ws_row = 25;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) {
    ADD_FAILURE() << "openpty failed";
    return run;
  }
  const pid_t child = fork();
  if (child == 0) {
    rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
    setenv("LC_ALL", "C.UTF-8", 1);
    if (ignoredBefore != 0) signal(ignoredBefore, SIG_IGN);
    std::FILE* out = fdopen(dup(slave), "w");
    std::FILE* in = fdopen(dup(slave), "r");
    TerminalOptions options{.out = out,
                            .in = in,
                            .terminalType = "xterm-256color",
                            .probeMs = 0,
                            .insideMultiplexer = false};
    TerminalFrontend frontend(options);
    frontend.Present(MenuScreen(), nullptr);
    const int status = then(frontend);
    _exit(status);
  }
  run.out = ReadUntilExit(master, child, run.status);
  tcgetattr(slave, &run.modes);
  close(master);
  close(slave);
  return run;
}

// Any signal whose default action ends the process, while in full-screen
// mode, still leaves the terminal usable: alternate screen left, cursor
// shown, modes restored; the signal then ends the process as it would have.
TEST(TerminalFrontendSignals, SignalsRestoreTheTerminal) {
  const int signals[] = {SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGSEGV,  SIGABRT, SIGBUS,  SIGFPE,
                         SIGILL,  SIGSYS,  SIGTRAP, SIGUSR1, SIGUSR2,  SIGALRM, SIGPIPE, SIGVTALRM,
                         SIGPROF, SIGXCPU, SIGPOLL, SIGPWR,  SIGRTMIN, SIGRTMAX};
  for (const int signal : signals) {
    SCOPED_TRACE(strsignal(signal));
    const ChildRun run = RunInChild([signal](TerminalFrontend&) {
      raise(signal);
      return 0;
    });
    ASSERT_TRUE(WIFSIGNALED(run.status));
    EXPECT_EQ(WTERMSIG(run.status), signal);
    const auto menu = run.out.find("MAIN MENU");
    ASSERT_NE(menu, std::string::npos);
    EXPECT_NE(run.out.find("\x1b[?25h", menu), std::string::npos);
    EXPECT_NE(run.out.find("\x1b[?1049l", menu), std::string::npos);
    EXPECT_TRUE(run.modes.c_lflag & ICANON);
    EXPECT_TRUE(run.modes.c_lflag & ECHO);
  }
}

// A signal ignored before the program started (a run under nohup) stays ignored.
TEST(TerminalFrontendSignals, IgnoredSignalsStayIgnored) {
  const ChildRun run = RunInChild(
      [](TerminalFrontend& frontend) {
        raise(SIGHUP);
        frontend.Close(false);
        return 7;
      },
      SIGHUP);
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
  EXPECT_EQ(WEXITSTATUS(run.status), 7);
}

// A save beyond the file-size limit fails with an error the file layer
// turns into failure 61 (disk full), instead of SIGXFSZ ending the program
// in the middle of the save with the terminal left raw.
TEST(TerminalFrontendSignals, FileSizeLimitFailsTheWriteInsteadOfEndingTheProgram) {
  char path[] = "/tmp/wellrun-fsize-XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_NE(fd, -1);
  const ChildRun run = RunInChild([fd](TerminalFrontend& frontend) {
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    const std::string record(3000, 'x');
    const int error = WriteAll(fd, record.data(), record.size());
    frontend.Close(false);
    return error == EFBIG ? FailureForHostError(error, false) : 100 + error;
  });
  close(fd);
  unlink(path);
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by signal " << WTERMSIG(run.status);
  EXPECT_EQ(WEXITSTATUS(run.status), 61);
  EXPECT_NE(run.out.find("\x1b[?1049l"), std::string::npos);
}

}  // namespace
}  // namespace wellrun
