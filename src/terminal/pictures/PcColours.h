// The 16 colours of the PC screen (0 black, 1 blue ... 14 yellow, 15 white)
// and the terminal colours that show them, for terminals with 8, 16, 256 or
// direct 24-bit colours.
#pragma once

#include "graphics/Graphics.h"

namespace wellrun {

// How many colours the terminal can show, from poorest to richest.
enum class ColourDepth { Mono, Eight, Sixteen, Palette256, Direct };

// The depth from what the terminal description says: whether it has colours
// at all, how many, and whether colour numbers are 24-bit RGB values.
ColourDepth ColourDepthFor(bool hasColours, int colours, bool directRgb);

// The RGB value of a PC colour (taken modulo 16).
Rgb PcColourRgb(int pc);

// The PC colour closest to an RGB value (palette entries of graphics modes).
int NearestPcColour(Rgb rgb);

// The RGB value of an entry of the common 256-colour terminal palette; for
// 0-15 the usual values, which terminals often theme differently.
Rgb Xterm256Rgb(int index);

// A terminal colour number; bold is set where a bright PC foreground can only
// be shown as its base colour in bold (8-colour terminals). Index -1 on a
// terminal without colours.
struct TerminalColour {
  int index = -1;
  bool bold = false;
  bool operator==(const TerminalColour&) const = default;
};

// The terminal colour that shows a PC colour as foreground or background.
// 256 colours: the closest entry of the fixed colour cube and grey ramp
// (16-255), never the themable first 16; direct: the exact RGB value;
// 16 colours: the ANSI order; 8 colours: the base colour, bold for bright
// foregrounds.
TerminalColour TerminalColourFor(int pc, ColourDepth depth, bool foreground);

}  // namespace wellrun
