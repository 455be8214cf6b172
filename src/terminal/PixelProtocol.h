// Which way the terminal shows graphics frames: as a PNG image in the kitty
// protocol or in iTerm2's inline-image protocol, as a sixel image, or as
// character cells where it has none of them or where a multiplexer (tmux,
// screen) stands between the program and it.
#pragma once

#include <memory>
#include <string_view>

#include "terminal/TerminalReplies.h"
#include "terminal/pictures/FramePictures.h"

namespace wellrun {

enum class PixelProtocol { None, Kitty, ITerm, Sixel };

// Inside tmux or screen: TMUX or STY set, or a terminal type of theirs.
bool InsideMultiplexer(std::string_view term, bool tmuxSet, bool stySet);

// Whether to ask the terminal at all: not inside a multiplexer, and not on a
// terminal type known to have no pixel graphics and to print unknown
// sequences as text (the Linux console, "dumb", none).
bool WorthAsking(std::string_view term, bool insideMultiplexer);

// Whether the terminal shows iTerm2's inline images, as it says itself:
// by the name it answers with (iTerm2, WezTerm, mintty) or by TERM_PROGRAM
// (iTerm.app, WezTerm, mintty). Nothing else counts, so no other terminal
// is ever sent a picture it would print as text.
bool ShowsITermImages(const TerminalAbilities& abilities, std::string_view termProgram);

// The protocol from the answers and TERM_PROGRAM: the kitty protocol first,
// then iTerm2's (both are sent the PNG and scale it themselves), then sixel
// where the terminal has enough colour registers for the frame's palette
// (16 when it does not say).
PixelProtocol ChoosePixelProtocol(const TerminalAbilities& abilities,
                                  std::string_view termProgram = {}, int paletteColours = 16);

// The way frames are shown in that protocol, made once at start-up; sixel
// pictures keep within the largest image the terminal said it takes.
std::unique_ptr<FramePictures> PicturesFor(PixelProtocol protocol,
                                           const TerminalAbilities& abilities);

}  // namespace wellrun
