// Which way the terminal shows graphics frames: as a PNG image in the kitty
// protocol, as a sixel image, or as character cells where it has neither or
// where a multiplexer (tmux, screen) stands between the program and it.
#pragma once

#include <string_view>

#include "terminal/TerminalReplies.h"

namespace wellrun {

enum class PixelProtocol { None, Kitty, Sixel };

// Inside tmux or screen: TMUX or STY set, or a terminal type of theirs.
bool InsideMultiplexer(std::string_view term, bool tmuxSet, bool stySet);

// Whether to ask the terminal at all: not inside a multiplexer, and not on a
// terminal type known to have no pixel graphics and to print unknown
// sequences as text (the Linux console, "dumb", none).
bool WorthAsking(std::string_view term, bool insideMultiplexer);

// The protocol from the answers: the kitty protocol first (the terminal
// scales the image itself), then sixel where the terminal has enough colour
// registers for the frame's palette (16 when it does not say).
PixelProtocol ChoosePixelProtocol(const TerminalAbilities& abilities, int paletteColours = 16);

}  // namespace wellrun
