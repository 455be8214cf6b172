// Pictures for terminals with the kitty graphics protocol: a frame's PNG
// bytes sent in base64 chunks, shown stretched over a number of cells, and
// removed again by their id. Nothing is answered back (q=2).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "terminal/pictures/FramePictures.h"

namespace wellrun {

// The id under which the frontend shows its frames.
inline constexpr int KittyImageId = 0x574C;

// Base64 bytes in one chunk at most (a multiple of 4).
inline constexpr std::size_t KittyChunkBytes = 4096;

// Transmits and shows the PNG at the cursor over cols x rows cells, the
// cursor left where it was: the first chunk carries a=T,f=100,q=2 with the
// id, the size in cells and C=1; every chunk but the last has m=1.
std::string KittyShowImage(std::span<const std::uint8_t> png, int imageId, int cols, int rows);

// Removes the image with that id and frees its data.
std::string KittyDeleteImage(int imageId);

// Frames as kitty images under KittyImageId, stretched by the terminal over
// the largest 4:3 box of cells; removed by their id.
class KittyPictures final : public FramePictures {
 public:
  bool SendsPng() const override { return true; }
  FrameOnTerminal Show(const PaletteImage& frame, std::span<const std::uint8_t> png,
                       const Screen& text, TerminalArea area) const override;
  std::string RemovalBytes() const override { return KittyDeleteImage(KittyImageId); }
};

}  // namespace wellrun
