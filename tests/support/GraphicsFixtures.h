// Graphics surfaces to feed to what encodes or shows pictures.
#pragma once

#include <cstdint>

#include "graphics/Graphics.h"

namespace wellrun::testing {

// A surface of the mode using every one of its colours: stripes, a
// viewport with fill and border, styled lines, two text cells.
inline Graphics DrawnSurface(ScreenMode mode) {
  Graphics g;
  g.SetMode(mode);
  for (int c = 0; c <= g.MaxColour(); ++c) {
    g.Line(static_cast<float>(c * 3), 0, static_cast<float>(c * 3 + 1), 0, c, 0xFFFF);
  }
  g.SetViewport(40, 20, g.Width() - 11, g.Height() - 21, 1, 2);
  g.SetWindow(0, 0, 100, 100);
  for (int i = 0; i < 40; ++i) {
    g.Line(static_cast<float>(i), static_cast<float>(i * i % 97), static_cast<float>(i + 1),
           static_cast<float>((i + 1) * (i + 1) % 97), i,
           static_cast<std::uint16_t>(0xCCCC >> (i % 4)));
  }
  g.DrawCell(1, 3, 'W', 3, 0);
  g.DrawCell(2, 4, 196, 15, 4);
  return g;
}

}  // namespace wellrun::testing
