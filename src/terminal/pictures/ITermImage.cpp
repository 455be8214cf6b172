#include "terminal/pictures/ITermImage.h"

#include "terminal/pictures/Base64.h"

namespace wellrun {

std::string ITermShowImage(std::span<const std::uint8_t> png, int cols, int rows) {
  std::string out = "\x1b]1337;File=inline=1;width=" + std::to_string(cols) +
                    ";height=" + std::to_string(rows) + ";preserveAspectRatio=1:";
  AppendBase64(out, png);
  out += '\x07';
  return out;
}

}  // namespace wellrun
