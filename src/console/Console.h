// The virtual PC console every screen of the program is written against:
// text screen with colours, cursor and text window, printing with zones and
// tabs, keyboard with line input, the graphics modes and the system date.
// (The line printer is a Printout of its own.) A frontend shows it and hands it keys.
#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/Frontend.h"
#include "console/PrintRules.h"
#include "console/Screen.h"
#include "formats/TypedAnswer.h"
#include "graphics/Graphics.h"

namespace wellrun {

class Console : private PrintDevice {
 public:
  explicit Console(Frontend& frontend);

  // --- text screen -------------------------------------------------------
  const Screen& Text() const { return screen_; }
  const Graphics& Surface() const { return graphics_; }

  // Clears the screen (or, in a graphics mode with a viewport, the viewport)
  // in the current background colour; cursor home.
  void Cls();
  // Places the cursor; the row must lie in the text window or be the last
  // screen row, the column on the line (failure 5 otherwise).
  void Locate(std::optional<int> row, std::optional<int> col);
  // Cursor visibility and shape (scan lines 0 to 31).
  void SetCursor(bool visible, std::optional<int> firstLine = {}, std::optional<int> lastLine = {});
  // Foreground 0 to 15, optionally background 0 to 7; they hold until changed.
  void Colour(int foreground, std::optional<int> background = {});
  int Foreground() const { return fg_; }
  int Background() const { return bg_; }

  // Printing: one item, a number in the print form, the comma separator, a
  // column tab, a line end.
  void Print(std::string_view text);
  void PrintNumber(float value);
  void Zone();
  void Tab(int column);
  void EndLine();
  // Prints the text as one item and ends the line.
  void PrintLine(std::string_view text);

  // Text window: printing and scrolling confined to rows top..bottom.
  void ViewPrint(int top, int bottom);
  void ViewPrintReset();
  int WindowTop() const { return windowTop_; }
  int WindowBottom() const { return windowBottom_; }
  // 25, 43 or 60 rows of 80 columns.
  void SetTextRows(int rows);

  // The character shown at a cell.
  std::uint8_t CharAt(int row, int col) const;

  // --- keyboard ------------------------------------------------------------
  // Waits for one key; no echo.
  std::string WaitKey();
  // Returns at once: empty when no key waits. Waits a moment before saying
  // so, so that a polling loop does not spin.
  std::string PollKey();
  // Looks, without waiting, whether Ctrl+Break was pressed while the program
  // is busy (a printer that takes its time): if so the program ends at once
  // as on any key read; any other key is kept for the next read.
  void CheckBreak();
  // Whole-line input: the prompt, then the line as typed (no "? ").
  std::string LineInput(std::string_view prompt);
  // Item-form input: the prompt, "? " unless suppressed, then the answer
  // split into the requested items; a malformed answer prints
  // "Redo from start" on a line of its own and asks again.
  std::vector<TypedItem> Input(std::string_view prompt, bool questionMark,
                               std::span<const ItemKind> kinds);
  std::string InputText(std::string_view prompt, bool questionMark = true);
  float InputNumber(std::string_view prompt, bool questionMark = true);

  // --- date, graphics ------------------------------------------------------
  // The system date as month-day-year, 03-07-1988.
  std::string DateText() const;
  // Fixes the date text (tests and benchmarks).
  void SetDateText(std::string date) { fixedDate_ = std::move(date); }

  // Sets a graphics mode or the text mode: clears the screen, removes
  // viewport and window, homes the cursor, text grid of the mode.
  void SetScreenMode(ScreenMode mode);
  ScreenMode Mode() const { return graphics_.Mode(); }
  void SetViewport(int x1, int y1, int x2, int y2, std::optional<int> fill,
                   std::optional<int> border);
  void SetWindow(float x1, float y1, float x2, float y2);
  void Line(float x1, float y1, float x2, float y2, int colour, std::uint16_t mask);

  // Hands the current picture to the frontend when it changed.
  void Present();

 private:
  // PrintDevice
  int Column() const override { return screen_.cursor.col; }
  int Width() const override { return screen_.Cols(); }
  void PutChar(std::uint8_t ch) override;
  void NewLine() override;

  std::string ReadKeyOrBreak(int timeoutMs);
  [[noreturn]] void Break();
  std::string EditLine();
  void Scroll();

  Frontend& frontend_;
  Screen screen_;
  Graphics graphics_;
  int fg_ = 7;
  int bg_ = 0;
  int windowTop_ = 1;
  int windowBottom_ = 25;
  long scrolls_ = 0;
  bool viewportSet_ = false;
  std::uint64_t presentedText_ = ~0ULL;
  std::uint64_t presentedFrame_ = ~0ULL;
  std::optional<std::string> fixedDate_;
  std::deque<std::string> typedAhead_;  // keys seen by CheckBreak, not yet read
};

}  // namespace wellrun
