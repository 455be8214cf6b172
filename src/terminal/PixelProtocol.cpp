#include "terminal/PixelProtocol.h"

namespace wellrun {

bool InsideMultiplexer(std::string_view term, bool tmuxSet, bool stySet) {
  return tmuxSet || stySet || term.starts_with("screen") || term.starts_with("tmux");
}

bool WorthAsking(std::string_view term, bool insideMultiplexer) {
  if (insideMultiplexer || term.empty()) return false;
  return term != "dumb" && term != "linux" && !term.starts_with("linux-") &&
         !term.starts_with("cons") && term != "vt52";
}

PixelProtocol ChoosePixelProtocol(const TerminalAbilities& abilities, int paletteColours) {
  if (abilities.kittyGraphics) return PixelProtocol::Kitty;
  if (abilities.sixel &&
      (abilities.colourRegisters == 0 || abilities.colourRegisters >= paletteColours)) {
    return PixelProtocol::Sixel;
  }
  return PixelProtocol::None;
}

}  // namespace wellrun
