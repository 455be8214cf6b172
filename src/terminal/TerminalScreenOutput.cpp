// What the terminal frontend writes to the screen: text screens row by row
// where they changed, graphics frames in the way chosen at start-up, and
// the notice of a terminal too small, all drawn anew after a resize.
#include <curses.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <cstring>

#include "files/WriteAll.h"
#include "graphics/Graphics.h"
#include "graphics/PngEncoder.h"
#include "terminal/SizeNotice.h"
#include "terminal/TerminalFrontend.h"

namespace wellrun {
namespace {

constexpr int MinCols = 80;
constexpr int MinRows = 25;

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
void SetCell(cchar_t& target, TerminalGlyph glyph, CellStyles::Style style) {
  const wchar_t text[2] = {static_cast<wchar_t>(glyph.ch), L'\0'};
  unsigned attrs = style.attrs;
  if (glyph.lineDrawing) attrs |= A_ALTCHARSET;
  setcchar(&target, text, attrs, 0, &style.pair);
}

}  // namespace

// The screen cleared, with the cursor hidden. Everything outside the text
// screen shows the screen's black, whatever the terminal's own background is.
void TerminalFrontend::BlankScreen() {
  if (depth_ != ColourDepth::Mono) {
    cchar_t blank{};
    SetCell(blank, {U' ', false}, styles_.For(7, 0));
    wbkgrndset(stdscr, &blank);
  }
  SetCursor(false, 1, 1);
  werase(stdscr);
  wnoutrefresh(stdscr);
  doupdate();
  lines_ = LINES;
  cols_ = COLS;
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
  if (pictures_->SendsPng()) {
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
    FrameOnTerminal shown = pictures_->Show(frame_, png_, text_, Area());
    picture = std::move(shown.picture);
    if (picture.empty()) {
      DrawCells(shown.cells, cols_, lines_);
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
  const std::string removal = pictures_->RemovalBytes();
  if (!removal.empty()) WriteRaw(removal);
  clearok(curscr, TRUE);
  pictureShown_ = false;
}

// The terminal's size, and the size of a character cell in pixels: from the
// window size the kernel keeps, else from the terminal's answer at start-up.
TerminalArea TerminalFrontend::Area() const {
  TerminalArea area{.cols = cols_, .rows = lines_};
  winsize size{};
  if (ioctl(fileno(options_.out), TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 &&
      size.ws_ypixel > 0 && size.ws_col > 0 && size.ws_row > 0) {
    area.cellWidth = size.ws_xpixel / size.ws_col;
    area.cellHeight = size.ws_ypixel / size.ws_row;
    if (area.KnownCells()) return area;
  }
  area.cellWidth = abilities_.cellWidth;
  area.cellHeight = abilities_.cellHeight;
  return area;
}

// Bytes written past the curses library, after what it has sent.
void TerminalFrontend::WriteRaw(std::string_view bytes) {
  std::fflush(options_.out);
  // A terminal that takes no more bytes has gone; the next key read finds out.
  static_cast<void>(WriteAll(fileno(options_.out), bytes.data(), bytes.size()));
}

void TerminalFrontend::DrawTextRow(const Screen& text, int row) {
  const int shown = std::min(text.Cols(), COLS);
  std::vector<cchar_t>& line = RowBuffer(shown);
  const auto cells = text.Row(row);
  for (int col = 0; col < shown; ++col) {
    const Cell& cell = cells[static_cast<std::size_t>(col)];
    SetCell(line[static_cast<std::size_t>(col)], Cp437Glyph(cell.ch, glyphs_),
            styles_.For(cell.fg, cell.bg));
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
      SetCell(line[static_cast<std::size_t>(col)], ShownGlyph(cell.glyph, glyphs_),
              styles_.For(cell.fg, cell.bg));
    }
    mvwadd_wchnstr(stdscr, row, 0, line.data(), shown);
  }
}

void TerminalFrontend::DrawNotice(int needCols, int needRows) {
  int row = 0;
  for (const std::string& line : SizeNoticeLines(needCols, needRows, std::max(1, COLS))) {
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

// Takes the size the kernel keeps for the window when it differs from the
// curses library's.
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

}  // namespace wellrun
