// The console shown on a real terminal through ncursesw: the text screen as
// code-page-437 glyphs (or their ASCII stand-ins, where the locale is not
// UTF-8) in the 16 PC colours on black, graphics frames as pixel pictures
// where the terminal can show them and as character cells where it cannot,
// keys decoded into console keys, and the terminal put back on every way out.
// Its start-up and close are in TerminalStartUp.cpp, what it writes to the
// screen in TerminalScreenOutput.cpp, the keys in TerminalKeys.cpp.
#pragma once

#include <termios.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/Frontend.h"
#include "console/Screen.h"
#include "terminal/CellStyles.h"
#include "terminal/PixelProtocol.h"
#include "terminal/TerminalReplies.h"
#include "terminal/pictures/CellRendering.h"
#include "terminal/pictures/FramePictures.h"
#include "terminal/pictures/GlyphSet.h"
#include "terminal/pictures/PaletteImage.h"
#include "terminal/pictures/PcColours.h"

struct screen;  // the curses library's SCREEN

namespace wellrun {

struct TerminalOptions {
  // The terminal's output and input; the frontend does not close them.
  std::FILE* out = stdout;
  std::FILE* in = stdin;
  // The terminal type; empty for $TERM.
  std::string terminalType;
  // Restore the terminal when a signal ends the process (a crash, SIGTERM,
  // SIGHUP, SIGINT, SIGQUIT, SIGUSR1 ...), and ignore SIGXFSZ. Only one
  // frontend at a time should do this.
  bool restoreOnSignals = true;
  // How long the start-up may wait for the terminal to tell which pixel
  // pictures it shows; 0 asks nothing (frames are then character cells).
  int probeMs = 200;
  // Whether tmux or screen stands between the program and the terminal;
  // unset: told by TMUX, STY and the terminal type. Inside one, frames are
  // always shown as character cells and nothing is asked.
  std::optional<bool> insideMultiplexer = std::nullopt;
};

class TerminalFrontend : public Frontend {
 public:
  // Takes the character set from the locale, refuses a terminal it cannot
  // drive, asks the terminal which pixel pictures it shows (kitty graphics,
  // iTerm2 images, sixel), then takes it over: the alternate screen, raw
  // keys (Ctrl+C comes as a key), no echo, a short Esc delay, colours on
  // black. Throws std::runtime_error, with the terminal type's control
  // bytes escaped in the message and nothing written to the terminal, when
  // the terminal type is not set, unknown, or cannot place the cursor
  // (such as "dumb").
  explicit TerminalFrontend(TerminalOptions options = {});
  ~TerminalFrontend() override;
  TerminalFrontend(const TerminalFrontend&) = delete;
  TerminalFrontend& operator=(const TerminalFrontend&) = delete;

  // A graphics frame is shown as a picture in the terminal's pixel protocol,
  // top-left, in the 4:3 shape of the screen, else as character cells; the
  // text screen that follows it is drawn anew in full. A terminal smaller
  // than the screen shows a notice instead until it is enlarged.
  void Present(const Screen& text, const Graphics* graphics) override;
  // Keys typed while the notice shows are ignored (the notice says so), but
  // Ctrl+C, which still ends the program.
  std::string ReadKey(int timeoutMs) override;

  // Gives the terminal back as it was. With keepLastScreen the last text
  // screen is then written out as plain lines, so that it stays readable
  // after the program has ended. Later calls do nothing; the destructor
  // calls Close(false).
  void Close(bool keepLastScreen);

  ColourDepth Depth() const { return depth_; }
  GlyphSet Glyphs() const { return glyphs_; }
  // What the terminal said at start-up, and how frames are shown.
  const TerminalAbilities& Abilities() const { return abilities_; }
  PixelProtocol Protocol() const { return protocol_; }

 private:
  // How long the curses library waits after Esc for the rest of a key's
  // sequence, and how long the rest of any other sequence may take.
  static constexpr int EscDelayMs = 25;

  // What the terminal shows now.
  enum class Showing { Nothing, Text, Chart, Notice };

  // The steps of the start-up, in order.
  std::string TerminalType() const;
  void RefuseUnusableTerminal(const std::string& term) const;
  std::string AskTerminal(const std::string& term);
  void TakeOverScreen(const std::string& term);
  void ArmSignalRestore();
  void ReplayTypedAhead(const std::string& typedAhead);
  std::string ResetBytes() const;

  // Screen output.
  void BlankScreen();
  void PresentChart(const Screen& text, const Graphics& graphics, bool resized);
  void PresentText(const Screen& text, bool resized);
  void Redraw();
  void DrawTextRow(const Screen& text, int row);
  void DrawCells(const std::vector<GlyphCell>& cells, int cols, int rows);
  void DrawNotice(int needCols, int needRows);
  TerminalArea Area() const;
  void ForgetPicture();
  void WriteRaw(std::string_view bytes);
  void SetCursor(bool visible, int row, int col);
  bool FollowWindowSize();

  // Keys.
  std::optional<std::string> ReadEscapeSequence();
  bool InputGone() const;

  TerminalOptions options_;
  screen* screen_ = nullptr;
  ColourDepth depth_ = ColourDepth::Mono;
  termios shellModes_{};
  bool haveShellModes_ = false;

  CellStyles styles_;
  int cursorVisibility_ = -1;

  // What was presented last, kept for redrawing after a resize: the text
  // screen, or a chart's frame with its text grid (frame_ then has pixels).
  Showing showing_ = Showing::Nothing;
  Screen text_;
  PaletteImage frame_;
  std::vector<std::uint8_t> png_;  // the frame's PNG, where pictures_ sends it
  GlyphSet glyphs_ = GlyphSet::Unicode;

  TerminalAbilities abilities_;
  PixelProtocol protocol_ = PixelProtocol::None;
  std::unique_ptr<FramePictures> pictures_;  // the way of protocol_
  bool pictureShown_ = false;                // a pixel picture is on the terminal
  int lines_ = 0;
  int cols_ = 0;
};

}  // namespace wellrun
