#include <gtest/gtest.h>

#include "terminal/PixelProtocol.h"

namespace wellrun {
namespace {

TEST(PixelProtocol, MultiplexersAndTerminalsNotWorthAsking) {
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
    const bool inside = InsideMultiplexer(c.term, c.tmux, c.sty);
    EXPECT_EQ(inside, c.inside) << c.term << " " << c.tmux << c.sty;
    EXPECT_EQ(WorthAsking(c.term, inside), c.ask) << c.term << " " << c.tmux << c.sty;
  }
}

TEST(PixelProtocol, KittyFirstThenSixelWithEnoughRegisters) {
  const struct {
    bool kitty, sixel;
    int registers, colours;
    PixelProtocol protocol;
  } cases[] = {
      {true, true, 0, 16, PixelProtocol::Kitty},   {true, false, 0, 16, PixelProtocol::Kitty},
      {false, true, 0, 16, PixelProtocol::Sixel},  // registers not said
      {false, true, 16, 16, PixelProtocol::Sixel}, {false, true, 256, 16, PixelProtocol::Sixel},
      {false, true, 4, 16, PixelProtocol::None},  // too few for 16 colours
      {false, true, 4, 4, PixelProtocol::Sixel},   {false, false, 256, 16, PixelProtocol::None},
  };
  for (const auto& c : cases) {
    TerminalAbilities abilities;
    abilities.answered = true;
    abilities.kittyGraphics = c.kitty;
    abilities.sixel = c.sixel;
    abilities.colourRegisters = c.registers;
    EXPECT_EQ(ChoosePixelProtocol(abilities, c.colours), c.protocol)
        << c.kitty << c.sixel << " " << c.registers << " " << c.colours;
  }
}

}  // namespace
}  // namespace wellrun
