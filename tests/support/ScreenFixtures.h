// Small builders shared by the terminal tests: text written into screen
// cells, and the 16 PC colours as a palette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "graphics/Graphics.h"
#include "terminal/pictures/PcColours.h"

namespace wellrun {

inline void Write(Screen& screen, int row, int col, const std::string& text, std::uint8_t fg = 7,
                  std::uint8_t bg = 0) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.Put(row, col + static_cast<int>(i), {static_cast<std::uint8_t>(text[i]), fg, bg});
  }
}

inline std::vector<Rgb> SixteenColours() {
  std::vector<Rgb> palette;
  for (int pc = 0; pc < 16; ++pc) palette.push_back(PcColourRgb(pc));
  return palette;
}

}  // namespace wellrun
