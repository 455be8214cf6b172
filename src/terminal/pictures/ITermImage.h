// Pictures for terminals with iTerm2's inline-image protocol (iTerm2,
// WezTerm, mintty): a frame's PNG bytes in base64 inside one OSC 1337
// sequence, shown stretched over a number of cells in their shape.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace wellrun {

// OSC 1337 ; File=inline=1;width=cols;height=rows;preserveAspectRatio=1 :
// base64 PNG BEL, shown at the cursor.
std::string ITermShowImage(std::span<const std::uint8_t> png, int cols, int rows);

}  // namespace wellrun
