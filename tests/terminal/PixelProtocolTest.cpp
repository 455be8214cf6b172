/*
 * Checks the pure decisions behind pixel graphics. One is whether TERM and the TMUX or STY flags
 * place the program inside a multiplexer, and whether the terminal is then worth probing. The
 * other is which protocol ChoosePixelProtocol picks from the probe's answers, TERM_PROGRAM and the
 * number of colours needed. Each case table runs through the same calls and prints its inputs when
 * a case fails.
 */
#include <gtest/gtest.h>

#include "terminal/PixelProtocol.h"

namespace wellrun {
namespace {

TEST(PixelProtocol, MultiplexersAndTerminalsNotWorthAsking) {
  // The fields tmux and sty say whether TMUX and STY are set, and inside and ask are the expected
  // results.
  const struct {
    const char* term;
    bool tmux, sty;
    bool inside, ask;
  } cases[] = {
      {"xterm-256color", false, false, false, true},
      {"xterm-256color", true, false, true, false},  // TMUX set
      {"xterm-256color", false, true, true, false},  // STY set
      {"screen-256color", false, false, true, false},
      {"tmux-256color", false, false, true, false},
      {"linux", false, false, false, false},
      {"dumb", false, false, false, false},
      {"", false, false, false, false},
      {"foot", false, false, false, true},
      {"xterm-kitty", false, false, false, true},
  };
  for (const auto& c : cases) {
    // In these cases a set TMUX or STY, or a TERM of screen-256color or tmux-256color, counts as
    // inside.
    const bool inside = InsideMultiplexer(c.term, c.tmux, c.sty);
    EXPECT_EQ(inside, c.inside) << c.term << " " << c.tmux << c.sty;
    // The inside result feeds WorthAsking, so a multiplexer alone rules out asking. linux, dumb
    // and an empty TERM are not asked either.
    EXPECT_EQ(WorthAsking(c.term, inside), c.ask) << c.term << " " << c.tmux << c.sty;
  }
}

// What the terminal answered and TERM_PROGRAM decide the protocol: the
// kitty protocol, then iTerm2's inline images (only for a terminal that
// names itself as one that shows them), then sixel with enough registers.
TEST(PixelProtocol, ChosenFromAnswersAndEnvironment) {
  const struct {
    bool kitty, sixel;
    int registers;
    // registers is 0 where the terminal did not state its sixel colour registers; such cases still
    // choose sixel.
    const char* name;         // the XTVERSION answer
    const char* termProgram;  // TERM_PROGRAM
    int colours;
    PixelProtocol protocol;
  } cases[] = {
      {true, true, 0, "", "", 16, PixelProtocol::Kitty},
      {true, false, 0, "kitty(0.26.5)", "", 16, PixelProtocol::Kitty},
      {true, false, 0, "WezTerm 20230712-072601-f4abf8fd", "WezTerm", 16, PixelProtocol::Kitty},
      {false, true, 0, "", "", 16, PixelProtocol::Sixel},  // registers not said
      {false, true, 16, "", "", 16, PixelProtocol::Sixel},
      {false, true, 256, "", "", 16, PixelProtocol::Sixel},
      {false, true, 4, "", "", 16, PixelProtocol::None},  // too few for 16 colours
      {false, true, 4, "", "", 4, PixelProtocol::Sixel},
      {false, false, 256, "", "", 16, PixelProtocol::None},
      {false, false, 0, "iTerm2 3.4.23", "", 16, PixelProtocol::ITerm},
      {false, true, 0, "WezTerm 20230712-072601-f4abf8fd", "", 16, PixelProtocol::ITerm},
      {false, false, 0, "mintty 3.6.4", "", 16, PixelProtocol::ITerm},
      {false, false, 0, "iTerm2", "", 16, PixelProtocol::ITerm},
      {false, false, 0, "", "iTerm.app", 16, PixelProtocol::ITerm},
      {false, false, 0, "", "WezTerm", 16, PixelProtocol::ITerm},
      {false, false, 0, "", "mintty", 16, PixelProtocol::ITerm},
      // Names that only look alike, and other terminals, are never guessed at.
      {false, false, 0, "iTerm20", "", 16, PixelProtocol::None},
      {false, false, 0, "XTerm(379)", "", 16, PixelProtocol::None},
      {false, true, 0, "foot(1.13.1)", "", 16, PixelProtocol::Sixel},
      {false, false, 0, "", "Apple_Terminal", 16, PixelProtocol::None},
      {false, false, 0, "", "vscode", 16, PixelProtocol::None},
      {false, false, 0, "", "iterm.app", 16, PixelProtocol::None},
  };
  // The cases show the order of choice. Kitty comes first even when sixel is offered, and a
  // matching iTerm2-style name beats sixel. Sixel with stated registers needs at least as many as
  // colours: 4 registers do for 4 colours but not for 16.
  for (const auto& c : cases) {
    TerminalAbilities abilities;
    // The answers count only once the terminal has answered.
    abilities.answered = true;
    abilities.kittyGraphics = c.kitty;
    abilities.sixel = c.sixel;
    abilities.colourRegisters = c.registers;
    // "iTerm20" and "iterm.app" are refused while "iTerm2" and "iTerm.app" are accepted, so these
    // names are matched exactly and with case.
    abilities.terminalName = c.name;
    EXPECT_EQ(ChoosePixelProtocol(abilities, c.termProgram, c.colours), c.protocol)
        << c.kitty << c.sixel << " " << c.registers << " [" << c.name << "] [" << c.termProgram
        << "] " << c.colours;
  }
}

}  // namespace
}  // namespace wellrun
