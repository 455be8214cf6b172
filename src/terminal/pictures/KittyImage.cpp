/*
 * Builds kitty graphics sequences. KittyShowImage splits the base64 PNG into chunks of at most
 * KittyChunkBytes, and KittyDeleteImage removes an image by its id. KittyPictures::Show sends a
 * frame under KittyImageId, or falls back to character cells when no PNG is given.
 */
#include "terminal/pictures/KittyImage.h"

#include <algorithm>

#include "terminal/pictures/Base64.h"
#include "terminal/pictures/CellPictures.h"
#include "terminal/pictures/ImageFit.h"

namespace wellrun {

std::string KittyShowImage(std::span<const std::uint8_t> png, int imageId, int cols, int rows) {
  std::string payload;
  AppendBase64(payload, png);
  std::string out;
  // Room for the payload plus about 24 control bytes per chunk and a longer first header.
  out.reserve(payload.size() + (payload.size() / KittyChunkBytes + 1) * 24 + 64);
  std::size_t at = 0;
  bool first = true;
  // A do-while, so an empty payload still writes one chunk, with m=0 and no data.
  do {
    const std::size_t length = std::min(KittyChunkBytes, payload.size() - at);
    const bool last = at + length >= payload.size();
    out += "\x1b_G";
    if (first) {
      out += "a=T,f=100,q=2,i=" + std::to_string(imageId) + ",c=" + std::to_string(cols) +
             ",r=" + std::to_string(rows) + ",C=1,";
    } else {
      out += "q=2,";
    }
    out += last ? "m=0;" : "m=1;";
    out.append(payload, at, length);
    out += "\x1b\\";
    at += length;
    first = false;
  } while (at < payload.size());
  return out;
}

std::string KittyDeleteImage(int imageId) {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(imageId) + ",q=2\x1b\\";
}

FrameOnTerminal KittyPictures::Show(const PaletteImage& frame, std::span<const std::uint8_t> png,
                                    const Screen& text, TerminalArea area) const {
  if (png.empty()) return FrameInCells(frame, text, area);
  // The whole height is used, since C=1 leaves the cursor where it was.
  const CellSize cells = FitCells(area.cols, area.rows, area.cellWidth, area.cellHeight);
  return {KittyShowImage(png, KittyImageId, cells.cols, cells.rows), {}};
}

}  // namespace wellrun
