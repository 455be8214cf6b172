#include "terminal/TerminalFrontend.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "files/WriteAll.h"
#include "graphics/Graphics.h"
#include "graphics/PngEncoder.h"
#include "terminal/CapabilityProbe.h"
#include "terminal/KeptScreen.h"
#include "terminal/KeyDecoder.h"
#include "terminal/SignalRestore.h"
#include "terminal/pictures/Cp437.h"
#include "terminal/pictures/ImageFit.h"
#include "terminal/pictures/KittyImage.h"
#include "terminal/pictures/SixelImage.h"

// term.h defines macros for every terminal capability; these two collide.
#undef lines
#undef columns

namespace wellrun {
namespace {

constexpr int MinCols = 80;
constexpr int MinRows = 25;
constexpr int EscDelayMs = 25;

// The glyphs need a UTF-8 character set. Only the character type is taken
// from the environment: numbers must not change their form with the locale.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0) return;
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name) != nullptr) return;
  }
}

// A capability string without its padding delays ("$<5>").
std::string Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text.push_back(*p);
  }
  return text;
}

// The notice, broken into lines of at most width characters at blanks.
std::vector<std::string> WrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && static_cast<int>(line.size() + 1 + word.size()) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// A variable of the environment that is set to something.
bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

TerminalFrontend::TerminalFrontend(TerminalOptions options) : options_(std::move(options)) {
  UseUtf8Characters();
  const int inFd = fileno(options_.in);
  const int outFd = fileno(options_.out);
  haveShellModes_ = isatty(inFd) && tcgetattr(inFd, &shellModes_) == 0;
  // Before the curses library starts: it then leaves these signals to us.
  if (options_.restoreOnSignals) SignalRestore::Install();

  // The questions about pixel pictures go to the raw terminal before the
  // screen is taken over; a signal meanwhile still gets the modes put back.
  const char* termVariable = std::getenv("TERM");
  const std::string term =
      !options_.terminalType.empty() ? options_.terminalType : (termVariable ? termVariable : "");
  const bool multiplexer =
      options_.insideMultiplexer.value_or(InsideMultiplexer(term, Set("TMUX"), Set("STY")));
  std::string typedAhead;
  if (options_.probeMs > 0 && WorthAsking(term, multiplexer) && isatty(outFd) && haveShellModes_) {
    std::fflush(options_.out);
    if (options_.restoreOnSignals) SignalRestore::Arm(outFd, inFd, {}, &shellModes_);
    ProbeResult probe = ProbeTerminal(inFd, outFd, options_.probeMs);
    if (options_.restoreOnSignals) SignalRestore::Disarm();
    abilities_ = probe.abilities;
    typedAhead = std::move(probe.typedAhead);
    protocol_ = ChoosePixelProtocol(abilities_);
  }

  // The real window size wins over LINES and COLUMNS left in the environment.
  use_tioctl(TRUE);
  const char* type = options_.terminalType.empty() ? nullptr : options_.terminalType.c_str();
  screen_ = newterm(type, options_.out, options_.in);
  if (screen_ == nullptr) {
    if (options_.restoreOnSignals) SignalRestore::Uninstall();
    throw std::runtime_error("cannot drive a terminal of type \"" +
                             std::string(type ? type : (getenv("TERM") ? getenv("TERM") : "")) +
                             "\"");
  }
  set_term(screen_);
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  set_escdelay(EscDelayMs);
  typeahead(-1);  // finish every update even when keys are waiting
  if (has_colors()) {
    start_color();
    use_default_colors();
  }
  const int rgb = tigetflag("RGB");
  depth_ = ColourDepthFor(has_colors(), COLORS, rgb > 0);
  SetCursor(false, 1, 1);
  if (options_.restoreOnSignals) {
    const std::string reset = ResetBytes();
    SignalRestore::Arm(outFd, inFd, reset, haveShellModes_ ? &shellModes_ : nullptr);
  }
  // Keys typed while the terminal was being asked come first, in order.
  for (auto byte = typedAhead.rbegin(); byte != typedAhead.rend(); ++byte) {
    ungetch(static_cast<unsigned char>(*byte));
  }
  // The alternate screen, cleared.
  wnoutrefresh(stdscr);
  doupdate();
  lines_ = LINES;
  cols_ = COLS;
}

TerminalFrontend::~TerminalFrontend() { Close(false); }

std::string TerminalFrontend::ResetBytes() const {
  const std::string picture =
      protocol_ == PixelProtocol::Kitty ? KittyDeleteImage(KittyImageId) : std::string{};
  return picture + Capability("sgr0") + Capability("cnorm") + Capability("rmkx") +
         Capability("rmcup");
}

void TerminalFrontend::Close(bool keepLastScreen) {
  if (screen_ == nullptr) return;
  set_term(screen_);
  if (options_.restoreOnSignals) SignalRestore::Disarm();
  if (pictureShown_ && protocol_ == PixelProtocol::Kitty) WriteRaw(KittyDeleteImage(KittyImageId));
  pictureShown_ = false;
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  if (options_.restoreOnSignals) SignalRestore::Uninstall();
  if (keepLastScreen && presented_) {
    const std::string kept = KeptScreenText(text_, depth_);
    std::fwrite(kept.data(), 1, kept.size(), options_.out);
  }
  std::fflush(options_.out);
}

namespace {

bool SameCells(const Screen& a, const Screen& b) {
  if (a.Cols() != b.Cols() || a.Rows() != b.Rows()) return false;
  for (int row = 1; row <= a.Rows(); ++row) {
    const auto x = a.Row(row);
    const auto y = b.Row(row);
    if (!std::equal(x.begin(), x.end(), y.begin())) return false;
  }
  return true;
}

// One row of cells being handed to the curses library, ended by an empty cell.
std::vector<cchar_t>& RowBuffer(int cols) {
  static std::vector<cchar_t> row;
  row.resize(static_cast<std::size_t>(cols) + 1);
  std::memset(&row[static_cast<std::size_t>(cols)], 0, sizeof(cchar_t));
  return row;
}

void SetCell(cchar_t& target, char32_t glyph, unsigned attrs, int pair) {
  const wchar_t text[2] = {static_cast<wchar_t>(glyph), L'\0'};
  setcchar(&target, text, attrs, 0, &pair);
}

}  // namespace

// Whether anything changed is decided on the cells themselves, not on
// version numbers, so a screen cleared and drawn again the same costs nothing.
void TerminalFrontend::Present(const Screen& text, const Graphics* graphics) {
  if (screen_ == nullptr) return;
  set_term(screen_);
  const bool resized = FollowWindowSize() || LINES != lines_ || COLS != cols_;
  const bool sameGrid = presented_ && text.Cols() == text_.Cols() && text.Rows() == text_.Rows();
  const bool sameCells = sameGrid && SameCells(text, text_);

  if (graphics != nullptr && graphics->IsGraphics()) {
    PaletteImage frame = CopySurface(*graphics);
    if (showingGraphics_ && !resized && sameCells && frame == frame_) return;
    frame_ = std::move(frame);
    // The kitty protocol is sent the very bytes of the kept chart image.
    if (protocol_ == PixelProtocol::Kitty) png_ = EncodePng(*graphics);
    showingGraphics_ = true;
    text_ = text;
    presented_ = true;
    Redraw();
    return;
  }

  const bool showingText = presented_ && !showingGraphics_ && !showingNotice_ && !resized;
  if (showingText && sameCells && text.cursor == text_.cursor) return;
  if (showingText && sameGrid) {
    // Only the rows that changed are handed to the curses library, which
    // then writes only their changed cells.
    for (int row = 1; row <= text.Rows(); ++row) {
      const auto now = text.Row(row);
      const auto before = text_.Row(row);
      if (!std::equal(now.begin(), now.end(), before.begin())) DrawTextRow(text, row);
    }
    text_ = text;
    SetCursor(text_.cursor.visible, text_.cursor.row, text_.cursor.col);
    wnoutrefresh(stdscr);
    doupdate();
    return;
  }
  showingGraphics_ = false;
  frame_ = {};
  png_.clear();
  text_ = text;
  presented_ = true;
  Redraw();
}

void TerminalFrontend::Redraw() {
  lines_ = LINES;
  cols_ = COLS;
  if (pictureShown_) ForgetPicture();
  werase(stdscr);
  const int needCols = showingGraphics_ ? MinCols : std::max(MinCols, text_.Cols());
  const int needRows = showingGraphics_ ? MinRows : std::max(MinRows, text_.Rows());
  showingNotice_ = cols_ < needCols || lines_ < needRows;
  std::string picture;
  if (showingNotice_) {
    DrawNotice(needCols, needRows);
    SetCursor(false, 1, 1);
  } else if (showingGraphics_) {
    picture = PictureBytes();
    if (picture.empty()) {
      int cellWidth = 0;
      int cellHeight = 0;
      CellPixels(cellWidth, cellHeight);
      DrawCells(RenderFrameOnTerminal(frame_, text_, cols_, lines_, cellWidth, cellHeight), cols_,
                lines_);
    } else {
      // The picture goes on a screen cleared for it.
      clearok(curscr, TRUE);
    }
    SetCursor(false, 1, 1);
  } else {
    for (int row = 1; row <= text_.Rows(); ++row) DrawTextRow(text_, row);
    SetCursor(text_.cursor.visible, text_.cursor.row, text_.cursor.col);
  }
  wnoutrefresh(stdscr);
  doupdate();
  if (!picture.empty()) {
    // From the top-left corner; the curses library knows nothing of it.
    WriteRaw("\x1b[H" + picture);
    pictureShown_ = true;
  }
}

// The picture leaves the terminal: the kitty protocol removes it by its id;
// a sixel picture is part of the screen's contents and goes with the next
// update, which clears the whole screen and draws everything anew, since
// the curses library's idea of the screen no longer holds.
void TerminalFrontend::ForgetPicture() {
  if (protocol_ == PixelProtocol::Kitty) WriteRaw(KittyDeleteImage(KittyImageId));
  clearok(curscr, TRUE);
  pictureShown_ = false;
}

// The frame as a pixel picture for the terminal's protocol, or nothing
// where it cannot be shown so (character cells are drawn instead).
std::string TerminalFrontend::PictureBytes() const {
  int cellWidth = 0;
  int cellHeight = 0;
  const bool knownCells = CellPixels(cellWidth, cellHeight);
  if (protocol_ == PixelProtocol::Kitty && !png_.empty()) {
    // The terminal stretches the image over the cells it is given.
    const CellSize cells = FitCells(cols_, lines_, cellWidth, cellHeight);
    return KittyShowImage(png_, KittyImageId, cells.cols, cells.rows);
  }
  if (protocol_ == PixelProtocol::Sixel && knownCells) {
    // The last row stays free: a picture reaching it would scroll the screen.
    int width = cols_ * cellWidth;
    int height = (lines_ - 1) * cellHeight;
    if (abilities_.sixelMaxWidth > 0) width = std::min(width, abilities_.sixelMaxWidth);
    if (abilities_.sixelMaxHeight > 0) height = std::min(height, abilities_.sixelMaxHeight);
    return SixelShowImage(frame_, FitDisplayShape(width, height));
  }
  return {};
}

// The size of a character cell in pixels: from the window size the kernel
// keeps, else from the terminal's answer at start-up.
bool TerminalFrontend::CellPixels(int& width, int& height) const {
  winsize size{};
  if (ioctl(fileno(options_.out), TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 &&
      size.ws_ypixel > 0 && size.ws_col > 0 && size.ws_row > 0) {
    width = size.ws_xpixel / size.ws_col;
    height = size.ws_ypixel / size.ws_row;
    if (width > 0 && height > 0) return true;
  }
  width = abilities_.cellWidth;
  height = abilities_.cellHeight;
  return width > 0 && height > 0;
}

// Bytes written past the curses library, after what it has sent.
void TerminalFrontend::WriteRaw(std::string_view bytes) {
  std::fflush(options_.out);
  // A terminal that takes no more bytes has gone; the next key read finds out.
  WriteAll(fileno(options_.out), bytes.data(), bytes.size());
}

void TerminalFrontend::DrawTextRow(const Screen& text, int row) {
  const int shown = std::min(text.Cols(), COLS);
  std::vector<cchar_t>& line = RowBuffer(shown);
  const auto cells = text.Row(row);
  for (int col = 0; col < shown; ++col) {
    const Cell& cell = cells[static_cast<std::size_t>(col)];
    const CellStyle style = StyleFor(cell.fg, cell.bg);
    SetCell(line[static_cast<std::size_t>(col)], Cp437ToUnicode(cell.ch), style.attrs, style.pair);
  }
  mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), shown);
}

void TerminalFrontend::DrawCells(const std::vector<GlyphCell>& cells, int cols, int rows) {
  const int shown = std::min(cols, COLS);
  std::vector<cchar_t>& line = RowBuffer(shown);
  for (int row = 0; row < std::min(rows, LINES); ++row) {
    for (int col = 0; col < shown; ++col) {
      const GlyphCell& cell = cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                                    static_cast<std::size_t>(col)];
      const CellStyle style = StyleFor(cell.fg, cell.bg);
      SetCell(line[static_cast<std::size_t>(col)], cell.glyph, style.attrs, style.pair);
    }
    mvwadd_wchnstr(stdscr, row, 0, line.data(), shown);
  }
}

void TerminalFrontend::DrawNotice(int needCols, int needRows) {
  const std::string notice = "WELLRUN needs a terminal of at least " + std::to_string(needCols) +
                             " x " + std::to_string(needRows) + "; please enlarge it";
  int row = 0;
  for (const std::string& line : WrapWords(notice, std::max(1, COLS))) {
    if (row >= LINES) break;
    mvwaddnstr(stdscr, row++, 0, line.c_str(), COLS);
  }
}

void TerminalFrontend::SetCursor(bool visible, int row, int col) {
  if (visible) {
    const int y = std::clamp(row, 1, std::max(1, LINES)) - 1;
    const int x = std::clamp(col, 1, std::max(1, std::min(COLS, text_.Cols()))) - 1;
    leaveok(stdscr, FALSE);
    wmove(stdscr, y, x);
  } else {
    leaveok(stdscr, TRUE);
  }
  const int visibility = visible ? 1 : 0;
  if (visibility != cursorVisibility_) {
    curs_set(visibility);
    cursorVisibility_ = visibility;
  }
}

TerminalFrontend::CellStyle TerminalFrontend::StyleFor(int fg, int bg) {
  CellStyle& style = styles_[static_cast<std::size_t>(((fg & 15) << 4) | (bg & 15))];
  if (style.pair >= 0) return style;
  const TerminalColour f = TerminalColourFor(fg, depth_, true);
  const TerminalColour b = TerminalColourFor(bg, depth_, false);
  style.attrs = f.bold ? A_BOLD : A_NORMAL;
  style.pair = 0;
  if (depth_ == ColourDepth::Mono) {
    // Without colours: a coloured background as reverse video.
    if ((bg & 7) != 0) style.attrs |= A_REVERSE;
    return style;
  }
  const auto key = std::make_pair(f.index, b.index);
  const auto found = pairs_.find(key);
  if (found != pairs_.end()) {
    style.pair = found->second;
  } else if (nextPair_ < COLOR_PAIRS && init_extended_pair(nextPair_, f.index, b.index) == OK) {
    pairs_.emplace(key, nextPair_);
    style.pair = nextPair_++;
  }
  return style;
}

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
      if (presented_) Redraw();
      continue;
    }
    std::string key = DecodeKey({status == KEY_CODE_YES, static_cast<std::uint32_t>(code)});
    if (key == Keys::Escape) {
      if (std::optional<std::string> sequence = ReadEscapeSequence()) key = std::move(*sequence);
    }
    if (key.empty()) continue;
    // The curses library may hand out keys typed before a resize ahead of
    // the resize itself; the picture follows the size before the key goes on.
    if (FollowWindowSize() && presented_) Redraw();
    return key;
  }
}

// Esc followed at once by more input is an escape sequence that the
// terminal description did not name; it is decoded where it is a common key
// and dropped otherwise (Ctrl+arrow, Alt+letter, a late answer of the
// terminal), so that it never counts as Esc followed by text: Esc can end
// the program. Nothing for a lone Esc.
std::optional<std::string> TerminalFrontend::ReadEscapeSequence() {
  wtimeout(stdscr, 0);
  wint_t code = 0;
  int status = wget_wch(stdscr, &code);
  if (status == ERR) return std::nullopt;
  if (status == KEY_CODE_YES) {
    if (code != KEY_RESIZE) return std::string{};  // Alt with a function key
    ungetch(KEY_RESIZE);
    return std::nullopt;
  }
  if (code == 0x1B) {  // Esc pressed twice
    unget_wch(static_cast<wchar_t>(code));
    return std::nullopt;
  }
  // Characters beyond ASCII only matter as not being part of a control sequence.
  auto asByte = [](wint_t c) { return c < 0x80 ? static_cast<char>(c) : '\x80'; };
  std::string rest(1, asByte(code));
  // The rest of a sequence (a terminal's answer above all) may come a moment later.
  wtimeout(stdscr, EscDelayMs);
  while (ScanEscapeSequence(rest) == EscapeProgress::NeedMore) {
    status = wget_wch(stdscr, &code);
    if (status == ERR) break;
    if (status == KEY_CODE_YES) {
      if (code == KEY_RESIZE) ungetch(KEY_RESIZE);
      break;
    }
    rest.push_back(asByte(code));
  }
  return DecodeEscapeSequence(rest);
}

bool TerminalFrontend::FollowWindowSize() {
  winsize size{};
  if (ioctl(fileno(options_.out), TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) {
    return false;
  }
  if (size.ws_row == LINES && size.ws_col == COLS) return false;
  // Also marks the whole screen for repainting: after a resize the
  // terminal's contents are not known.
  resizeterm(size.ws_row, size.ws_col);
  return true;
}

bool TerminalFrontend::InputGone() const {
  pollfd input{fileno(options_.in), POLLIN, 0};
  return poll(&input, 1, 0) > 0 && input.revents != 0;
}

}  // namespace wellrun
