// The console shown on a real terminal through ncursesw: the text screen as
// code-page-437 glyphs in the 16 PC colours, graphics frames as character
// cells, keys decoded into console keys, and the terminal put back on every
// way out.
#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "console/Frontend.h"
#include "console/Screen.h"
#include "terminal/CellRendering.h"
#include "terminal/PcColours.h"

struct screen;  // the curses library's SCREEN

namespace wellrun {

struct TerminalOptions {
  // The terminal's output and input; the frontend does not close them.
  std::FILE* out = stdout;
  std::FILE* in = stdin;
  // The terminal type; empty for $TERM.
  std::string terminalType;
  // Restore the terminal when a crash or SIGTERM/SIGHUP/SIGINT/SIGQUIT ends
  // the process. Only one frontend at a time should do this.
  bool restoreOnSignals = true;
};

class TerminalFrontend : public Frontend {
 public:
  // Takes over the terminal: the alternate screen, raw keys (Ctrl+C comes
  // as a key), no echo, a short Esc delay, colours. Throws std::runtime_error
  // when the terminal type is unknown.
  explicit TerminalFrontend(TerminalOptions options = {});
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  void Present(const Screen& text, const Graphics* graphics) override;
  std::string ReadKey(int timeoutMs) override;

  // Gives the terminal back as it was. With keepLastScreen the last text
  // screen is then written out as plain lines, so that it stays readable
  // after the program has ended. Later calls do nothing; the destructor
  // calls Close(false).
  void Close(bool keepLastScreen);

  ColourDepth Depth() const { return depth_; }

 private:
  struct CellStyle {
    int pair = -1;  // -1: not worked out yet
    unsigned attrs = 0;
  };

  void Redraw();
  void DrawTextRow(const Screen& text, int row);
  void DrawCells(const std::vector<GlyphCell>& cells, int cols, int rows);
  void DrawNotice(int needCols, int needRows);
  void SetCursor(bool visible, int row, int col);
  CellStyle StyleFor(int fg, int bg);
  std::optional<std::string> ReadEscapeSequence();
  bool FollowWindowSize();
  bool InputGone() const;
  std::string ResetBytes() const;

  TerminalOptions options_;
  screen* screen_ = nullptr;
  ColourDepth depth_ = ColourDepth::Mono;
  termios shellModes_{};
  bool haveShellModes_ = false;

  std::array<CellStyle, 256> styles_{};
  std::map<std::pair<int, int>, int> pairs_;
  int nextPair_ = 1;
  int cursorVisibility_ = -1;

  // What was presented last, kept for redrawing after a resize.
  bool presented_ = false;
  bool showingGraphics_ = false;
  bool showingNotice_ = false;
  Screen text_;
  PixelFrame frame_;
  int lines_ = 0;
  int cols_ = 0;
};

}  // namespace wellrun
