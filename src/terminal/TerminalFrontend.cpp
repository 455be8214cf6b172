#include "terminal/TerminalFrontend.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "base/EscapedText.h"
#include "files/WriteAll.h"
#include "graphics/Graphics.h"
#include "graphics/PngEncoder.h"
#include "terminal/CapabilityProbe.h"
#include "terminal/EscapeScanner.h"
#include "terminal/KeptScreen.h"
#include "terminal/KeyDecoder.h"
#include "terminal/LocaleCharacters.h"
#include "terminal/SignalRestore.h"
#include "terminal/pictures/ITermImage.h"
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

// The notice shown while the terminal is smaller than the screen.
std::string NoticeText(int needCols, int needRows) {
  return "WELLRUN needs a terminal of at least " + std::to_string(needCols) + " x " +
         std::to_string(needRows) +
         "; please enlarge it. Keys are ignored until then; Ctrl+C ends the program.";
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

// Whether a variable of the environment is set to something.
bool HasEnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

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

// A cell for the curses library; a glyph of the line-drawing set is its
// letter in the alternate character set.
void SetCell(cchar_t& target, TerminalGlyph glyph, unsigned attrs, int pair) {
  const wchar_t text[2] = {static_cast<wchar_t>(glyph.ch), L'\0'};
  if (glyph.lineDrawing) attrs |= A_ALTCHARSET;
  setcchar(&target, text, attrs, 0, &pair);
}

}  // namespace

TerminalFrontend::TerminalFrontend(TerminalOptions options) : options_(std::move(options)) {
  glyphs_ = UseLocaleCharacters();
  const std::string term = TerminalType();
  RefuseUnusableTerminal(term);
  const int inFd = fileno(options_.in);
  haveShellModes_ = isatty(inFd) && tcgetattr(inFd, &shellModes_) == 0;
  // Before the curses library starts: it then leaves these signals to us.
  if (options_.restoreOnSignals) SignalRestore::Install();
  const std::string typedAhead = AskTerminal(term);
  TakeOverScreen(term);
  ArmSignalRestore();
  ReplayTypedAhead(typedAhead);
}

// The terminal type given in the options, else $TERM.
std::string TerminalFrontend::TerminalType() const {
  if (!options_.terminalType.empty()) return options_.terminalType;
  const char* variable = std::getenv("TERM");
  return variable != nullptr ? variable : "";
}

// A terminal type the terminal description does not know, or one that
// cannot place the cursor, would show a blank screen with stray letters
// while keys still act: it is refused before anything is written to it.
void TerminalFrontend::RefuseUnusableTerminal(const std::string& term) const {
  const std::string named = "cannot drive a terminal of type \"" + EscapedText(term) + "\"";
  if (term.empty()) throw std::runtime_error(named + ": TERM is not set");
  int error = 0;
  if (setupterm(term.c_str(), fileno(options_.out), &error) != OK) {
    throw std::runtime_error(named);
  }
  const bool placesCursor = !Capability("cup").empty();
  del_curterm(cur_term);
  if (!placesCursor) throw std::runtime_error(named + ": it cannot place the cursor");
}

// The questions about pixel pictures go to the raw terminal before the
// screen is taken over; a signal meanwhile still gets the modes put back.
// Returns the keys typed while waiting for the answers.
std::string TerminalFrontend::AskTerminal(const std::string& term) {
  const bool multiplexer = options_.insideMultiplexer.value_or(
      InsideMultiplexer(term, HasEnvironmentValue("TMUX"), HasEnvironmentValue("STY")));
  if (!WorthAsking(term, multiplexer)) return {};
  const int inFd = fileno(options_.in);
  const int outFd = fileno(options_.out);
  std::string typedAhead;
  if (options_.probeMs > 0 && isatty(outFd) && haveShellModes_) {
    std::fflush(options_.out);
    if (options_.restoreOnSignals) SignalRestore::Arm(outFd, inFd, {}, &shellModes_);
    ProbeResult probe = ProbeTerminal(inFd, outFd, options_.probeMs);
    if (options_.restoreOnSignals) SignalRestore::Disarm();
    abilities_ = probe.abilities;
    typedAhead = std::move(probe.typedAhead);
  }
  const char* termProgram = std::getenv("TERM_PROGRAM");
  protocol_ = ChoosePixelProtocol(abilities_, termProgram != nullptr ? termProgram : "");
  return typedAhead;
}

// The alternate screen, cleared to black; raw keys without echo, the
// keypad's keys, a short Esc delay, colours.
void TerminalFrontend::TakeOverScreen(const std::string& term) {
  // The real window size wins over LINES and COLUMNS left in the environment.
  use_tioctl(TRUE);
  screen_ = newterm(term.c_str(), options_.out, options_.in);
  if (screen_ == nullptr) {
    if (options_.restoreOnSignals) SignalRestore::Uninstall();
    throw std::runtime_error("cannot drive a terminal of type \"" + EscapedText(term) + "\"");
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
  // Everything outside the text screen shows the screen's black, whatever
  // the terminal's own background is.
  if (depth_ != ColourDepth::Mono) {
    const CellStyle black = StyleFor(7, 0);
    cchar_t blank{};
    SetCell(blank, {U' ', false}, black.attrs, black.pair);
    wbkgrndset(stdscr, &blank);
  }
  SetCursor(false, 1, 1);
  werase(stdscr);
  wnoutrefresh(stdscr);
  doupdate();
  lines_ = LINES;
  cols_ = COLS;
}

void TerminalFrontend::ArmSignalRestore() {
  if (!options_.restoreOnSignals) return;
  SignalRestore::Arm(fileno(options_.out), fileno(options_.in), ResetBytes(),
                     haveShellModes_ ? &shellModes_ : nullptr);
}

// Keys typed while the terminal was being asked come first, in order.
void TerminalFrontend::ReplayTypedAhead(const std::string& typedAhead) {
  for (auto byte = typedAhead.rbegin(); byte != typedAhead.rend(); ++byte) {
    ungetch(static_cast<unsigned char>(*byte));
  }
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
  if (keepLastScreen && showing_ != Showing::Nothing) {
    const std::string kept = KeptScreenText(text_, depth_, glyphs_);
    std::fwrite(kept.data(), 1, kept.size(), options_.out);
  }
  std::fflush(options_.out);
}

// Whether anything changed is decided on the cells themselves, not on
// version numbers, so a screen cleared and drawn again the same costs nothing.
void TerminalFrontend::Present(const Screen& text, const Graphics* graphics) {
  if (screen_ == nullptr) return;
  set_term(screen_);
  const bool resized = FollowWindowSize() || LINES != lines_ || COLS != cols_;
  if (graphics != nullptr && graphics->IsGraphics()) {
    PresentChart(text, *graphics, resized);
  } else {
    PresentText(text, resized);
  }
}

void TerminalFrontend::PresentChart(const Screen& text, const Graphics& graphics, bool resized) {
  PaletteImage frame = CopySurface(graphics);
  if (showing_ == Showing::Chart && !resized && SameCells(text, text_) && frame == frame_) return;
  frame_ = std::move(frame);
  png_.clear();
  if (protocol_ == PixelProtocol::Kitty || protocol_ == PixelProtocol::ITerm) {
    // The very bytes of the kept chart image, encoded once for both.
    const std::vector<std::uint8_t>& png = PngOf(graphics);
    png_.assign(png.begin(), png.end());
  }
  text_ = text;
  Redraw();
}

void TerminalFrontend::PresentText(const Screen& text, bool resized) {
  const bool sameGrid = text.Cols() == text_.Cols() && text.Rows() == text_.Rows();
  if (showing_ != Showing::Text || resized || !sameGrid) {
    frame_ = {};
    png_.clear();
    text_ = text;
    Redraw();
    return;
  }
  if (SameCells(text, text_) && text.cursor == text_.cursor) return;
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
}

void TerminalFrontend::Redraw() {
  lines_ = LINES;
  cols_ = COLS;
  if (pictureShown_) ForgetPicture();
  werase(stdscr);
  const bool chart = frame_.width > 0;
  const int needCols = chart ? MinCols : std::max(MinCols, text_.Cols());
  const int needRows = chart ? MinRows : std::max(MinRows, text_.Rows());
  std::string picture;
  if (cols_ < needCols || lines_ < needRows) {
    showing_ = Showing::Notice;
    DrawNotice(needCols, needRows);
    SetCursor(false, 1, 1);
  } else if (chart) {
    showing_ = Showing::Chart;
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
    showing_ = Showing::Text;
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
// a sixel or iTerm2 picture is part of the screen's contents and goes with
// the next update, which clears the whole screen and draws everything anew,
// since the curses library's idea of the screen no longer holds.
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
  if (protocol_ == PixelProtocol::ITerm && !png_.empty()) {
    // The terminal stretches the image too; the cursor goes below it, so
    // the last row stays free, or the screen would scroll.
    const CellSize cells = FitCells(cols_, lines_ - 1, cellWidth, cellHeight);
    return ITermShowImage(png_, cells.cols, cells.rows);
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
    SetCell(line[static_cast<std::size_t>(col)], Cp437Glyph(cell.ch, glyphs_), style.attrs,
            style.pair);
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
      SetCell(line[static_cast<std::size_t>(col)], ShownGlyph(cell.glyph, glyphs_), style.attrs,
              style.pair);
    }
    mvwadd_wchnstr(stdscr, row, 0, line.data(), shown);
  }
}

void TerminalFrontend::DrawNotice(int needCols, int needRows) {
  int row = 0;
  for (const std::string& line : WrapWords(NoticeText(needCols, needRows), std::max(1, COLS))) {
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
