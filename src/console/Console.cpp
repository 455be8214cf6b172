/*
 * Keeps a text grid, a graphics surface and the text window's bounds, and sends them to the
 * frontend. Each statement first checks its arguments, and any it does not take is failure 5. It
 * then updates the cursor, the colours or the window. Present sends the screen only when the text
 * or graphics version has changed since the last send. Key reads return typed-ahead keys first,
 * and Ctrl+Break always ends the program through ProgramEnd.
 */
#include "console/Console.h"

#include <algorithm>

#include "base/Failure.h"
#include "console/DateText.h"
#include "formats/NumberText.h"

namespace wellrun {

namespace {

// How long a key poll waits before it reports that no key came; keeps a
// polling loop from spinning the processor while staying responsive.
constexpr int PollWaitMs = 40;

// An argument a console statement does not take is failure 5, saying which.
void Require(bool condition, const char* what) {
  if (!condition) throw Failure{FailureCode::IllegalFunctionCall, what};
}

}  // namespace

Console::Console(Frontend& frontend) : frontend_(frontend) {}

// --- text screen -------------------------------------------------------------

void Console::Cls() {
  // In a graphics mode the picture is cleared; with a viewport set, the text grid and the cursor
  // are left as they are.
  if (graphics_.IsGraphics()) {
    graphics_.Clear();
    if (viewportSet_) return;
  }
  screen_.Fill(Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)});
  screen_.cursor.row = 1;
  screen_.cursor.col = 1;
}

void Console::Locate(std::optional<int> row, std::optional<int> col) {
  if (row) {
    // The screen's last row is always allowed, even when it lies outside the text window.
    Require((*row >= windowTop_ && *row <= windowBottom_) || *row == screen_.Rows(),
            "a cursor row outside the text window");
    screen_.cursor.row = *row;
  }
  if (col) {
    Require(*col >= 1 && *col <= screen_.Cols(), "a cursor column outside the screen");
    screen_.cursor.col = *col;
  }
  screen_.Touch();
}

void Console::SetCursor(bool visible, std::optional<int> firstLine, std::optional<int> lastLine) {
  Require(!firstLine || (*firstLine >= 0 && *firstLine <= 31), "a cursor shape outside 0 to 31");
  Require(!lastLine || (*lastLine >= 0 && *lastLine <= 31), "a cursor shape outside 0 to 31");
  screen_.cursor.visible = visible;
  if (firstLine) screen_.cursor.firstLine = *firstLine;
  if (lastLine) screen_.cursor.lastLine = *lastLine;
  screen_.Touch();
}

void Console::Colour(int foreground, std::optional<int> background) {
  // Graphics colours accept 0 to 255 and are clamped to the mode's top colour, so 15 in a mode
  // whose top colour is 3 gives 3; any background is ignored.
  if (graphics_.IsGraphics()) {
    Require(foreground >= 0 && foreground <= 255, "a colour outside 0 to 255");
    fg_ = std::min(foreground, graphics_.MaxColour());
    return;
  }
  Require(foreground >= 0 && foreground <= 31, "a text colour outside 0 to 31");
  Require(!background || (*background >= 0 && *background <= 15),
          "a background colour outside 0 to 15");
  // Only the low four bits are kept, so 20 gives 4; a background keeps its low three bits, so 9
  // gives 1.
  fg_ = foreground & 15;
  if (background) bg_ = *background & 7;
}

void Console::Print(std::string_view text) { PrintItem(*this, text); }
void Console::PrintNumber(float value) { PrintItem(*this, PrintForm(value)); }
void Console::Zone() { NextZone(*this); }
void Console::Tab(int column) { TabTo(*this, column); }
void Console::EndLine() { NewLine(); }

void Console::PrintLine(std::string_view text) {
  Print(text);
  EndLine();
}

void Console::PutChar(std::uint8_t ch) {
  Cursor& cursor = screen_.cursor;
  // A cursor past the last column wraps to the next line before the cell is written.
  if (cursor.col > screen_.Cols()) NewLine();
  const Cell cell{ch, static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)};
  screen_.Put(cursor.row, cursor.col, cell);
  // In a graphics mode the character is also drawn onto the picture, on background 0.
  if (graphics_.IsGraphics()) graphics_.DrawCell(cursor.row, cursor.col, ch, fg_, 0);
  ++cursor.col;
}

void Console::NewLine() {
  Cursor& cursor = screen_.cursor;
  cursor.col = 1;
  // Below the window's bottom the cursor steps down; at the bottom, text mode scrolls the window,
  // while graphics mode keeps the cursor on its row.
  if (cursor.row < windowBottom_) {
    ++cursor.row;
  } else if (graphics_.IsGraphics()) {
    // A graphics mode never scrolls its picture: a line end on the last row stays there.
    cursor.row = std::min(cursor.row, screen_.Rows());
  } else {
    Scroll();
    cursor.row = windowBottom_;
  }
  screen_.Touch();
}

void Console::Scroll() {
  screen_.ScrollUp(windowTop_, windowBottom_,
                   Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)});
  // Counts every scroll of the text window.
  ++scrolls_;
}

void Console::ViewPrint(int top, int bottom) {
  Require(top >= 1 && bottom <= screen_.Rows() && top <= bottom,
          "a text window outside the screen");
  windowTop_ = top;
  windowBottom_ = bottom;
  screen_.cursor.row = top;
  screen_.cursor.col = 1;
  screen_.Touch();
}

void Console::ViewPrintReset() {
  windowTop_ = 1;
  windowBottom_ = screen_.Rows();
  screen_.cursor.row = 1;
  screen_.cursor.col = 1;
  screen_.Touch();
}

void Console::SetTextRows(int rows) {
  Require(rows == 25 || rows == 43 || rows == 60, "a text mode of other than 25, 43 or 60 rows");
  if (graphics_.IsGraphics()) {
    // In a graphics mode the text grid follows the mode (8 x 8 cells).
    screen_.Reset(80, rows);
  } else {
    // Text mode refills the grid in the current foreground colour on black; either way the window
    // becomes the whole screen.
    screen_.Reset(80, rows, Cell{' ', static_cast<std::uint8_t>(fg_), 0});
  }
  windowTop_ = 1;
  windowBottom_ = rows;
}

std::uint8_t Console::CharAt(int row, int col) const {
  Require(row >= 1 && row <= screen_.Rows() && col >= 1 && col <= screen_.Cols(),
          "a screen cell outside the screen");
  return screen_.At(row, col).ch;
}

// --- graphics ------------------------------------------------------------------

void Console::SetScreenMode(ScreenMode mode) {
  graphics_.SetMode(mode);
  // A new mode drops the viewport, resets the colours to 7 in text or the top colour in graphics,
  // and rebuilds the grid as 25 rows of 40 columns for Cga, 80 otherwise.
  viewportSet_ = false;
  const int cols = mode == ScreenMode::Cga ? 40 : 80;
  fg_ = mode == ScreenMode::Text ? 7 : graphics_.MaxColour();
  bg_ = 0;
  screen_.Reset(cols, 25);
  windowTop_ = 1;
  windowBottom_ = 25;
}

void Console::SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                          std::optional<int> border) {
  graphics_.SetViewport(x1, y1, x2, y2, fill, border);
  // Cls reads this flag to keep the text grid while a viewport is set.
  viewportSet_ = true;
}

void Console::SetWindow(float x1, float y1, float x2, float y2) {
  graphics_.SetWindow(x1, y1, x2, y2);
}

void Console::Line(float x1, float y1, float x2, float y2, int colour, std::uint16_t mask) {
  graphics_.Line(x1, y1, x2, y2, colour, mask);
}

// --- date ------------------------------------------------------------------------

std::string Console::DateText() const { return fixedDate_ ? *fixedDate_ : SystemDateText(); }

// --- keyboard --------------------------------------------------------------------

void Console::Present() {
  const bool graphics = graphics_.IsGraphics();
  // In text mode the frame version counts as 0, so only text changes cause a send.
  const std::uint64_t frame = graphics ? graphics_.Version() : 0;
  if (screen_.Version() == presentedText_ && frame == presentedFrame_) return;
  frontend_.Present(screen_, graphics ? &graphics_ : nullptr);
  presentedText_ = screen_.Version();
  presentedFrame_ = frame;
}

std::string Console::ReadKeyOrBreak(int timeoutMs) {
  // Keys queued by CheckBreak come back first, in order, without presenting the screen.
  if (!typedAhead_.empty()) {
    std::string key = std::move(typedAhead_.front());
    typedAhead_.pop_front();
    return key;
  }
  Present();
  std::string key = frontend_.ReadKey(timeoutMs);
  // Break throws, so a break key is never returned.
  if (key == Keys::Break) Break();
  return key;
}

std::string Console::WaitKey() {
  for (;;) {
    // A timeout of -1 is passed, and any empty result is read again, so only a real key returns.
    std::string key = ReadKeyOrBreak(-1);
    if (!key.empty()) return key;
  }
}

std::string Console::PollKey() { return ReadKeyOrBreak(PollWaitMs); }

void Console::CheckBreak() {
  // A timeout of 0 only checks for a key; a key other than break is queued so that the next read
  // still gets it.
  std::string key = frontend_.ReadKey(0);
  if (key == Keys::Break) Break();
  if (!key.empty()) typedAhead_.push_back(std::move(key));
}

void Console::Break() {
  // Ctrl+Break ends the program at once, with no recovery.
  Print("*Break*");
  // The screen is presented before the throw so that *Break* is shown.
  Present();
  throw ProgramEnd{BreakExitStatus};
}

}  // namespace wellrun
