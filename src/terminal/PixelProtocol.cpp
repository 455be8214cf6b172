/*
 * Decides from the environment and the terminal's answers how frames are drawn. InsideMultiplexer
 * and WorthAsking decide whether the terminal is queried at all. ChoosePixelProtocol ranks what it
 * answered, and PicturesFor builds the matching picture writer.
 */
#include "terminal/PixelProtocol.h"

#include "terminal/pictures/CellPictures.h"
#include "terminal/pictures/ITermImage.h"
#include "terminal/pictures/KittyImage.h"
#include "terminal/pictures/SixelImage.h"

namespace wellrun {

bool InsideMultiplexer(std::string_view term, bool tmuxSet, bool stySet) {
  return tmuxSet || stySet || term.starts_with("screen") || term.starts_with("tmux");
}

bool WorthAsking(std::string_view term, bool insideMultiplexer) {
  // Inside a multiplexer, or with no TERM, the terminal is never asked.
  if (insideMultiplexer || term.empty()) return false;
  return term != "dumb" && term != "linux" && !term.starts_with("linux-") &&
         !term.starts_with("cons") && term != "vt52";
}

bool ShowsITermImages(const TerminalAbilities& abilities, std::string_view termProgram) {
  // The name, then a blank and the version, or the name alone.
  const std::string_view name = abilities.terminalName;
  for (const std::string_view terminal : {"iTerm2", "WezTerm", "mintty"}) {
    // Reading name[terminal.size()] stays in range: the name starts with terminal and is not equal
    // to it, so it is longer.
    if (name == terminal || (name.starts_with(terminal) && name[terminal.size()] == ' ')) {
      return true;
    }
  }
  return termProgram == "iTerm.app" || termProgram == "WezTerm" || termProgram == "mintty";
}

PixelProtocol ChoosePixelProtocol(const TerminalAbilities& abilities, std::string_view termProgram,
                                  int paletteColours) {
  if (abilities.kittyGraphics) return PixelProtocol::Kitty;
  if (ShowsITermImages(abilities, termProgram)) return PixelProtocol::ITerm;
  // A register count of 0 is taken as unknown and allowed. With a 16-colour palette, 256 registers
  // give sixel and 8 give none.
  if (abilities.sixel &&
      (abilities.colourRegisters == 0 || abilities.colourRegisters >= paletteColours)) {
    return PixelProtocol::Sixel;
  }
  return PixelProtocol::None;
}

std::unique_ptr<FramePictures> PicturesFor(PixelProtocol protocol,
                                           const TerminalAbilities& abilities) {
  switch (protocol) {
    case PixelProtocol::Kitty: return std::make_unique<KittyPictures>();
    case PixelProtocol::ITerm: return std::make_unique<ITermPictures>();
    case PixelProtocol::Sixel:
      return std::make_unique<SixelPictures>(abilities.sixelMaxWidth, abilities.sixelMaxHeight);
    case PixelProtocol::None: break;
  }
  // None, and any value not listed, falls back to character-cell pictures.
  return std::make_unique<CellPictures>();
}

}  // namespace wellrun
