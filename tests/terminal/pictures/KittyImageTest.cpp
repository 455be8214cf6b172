// The kitty graphics stream: chunks of at most 4096 base64 bytes that put
// back together give exactly the PNG bytes of the chart image.
#include <gtest/gtest.h>

#include "graphics/Graphics.h"
#include "graphics/PngEncoder.h"
#include "support/PictureStreams.h"
#include "terminal/pictures/KittyImage.h"

namespace wellrun {
namespace {

// Joins the payload of each chunk in stream order, so a chunk that is lost, repeated or out of
// order makes the result differ from the input bytes.
std::vector<std::uint8_t> Reassembled(const std::vector<KittyChunk>& chunks) {
  std::vector<std::uint8_t> bytes;
  for (const KittyChunk& chunk : chunks) {
    bytes.insert(bytes.end(), chunk.payload.begin(), chunk.payload.end());
  }
  return bytes;
}

// Wrapping both sides in commas matches whole entries only: "i=4" is not found in "a=T,i=42".
bool HasKey(const std::string& keys, const std::string& key) {
  return ("," + keys + ",").find("," + key + ",") != std::string::npos;
}

// Only printable ASCII inside the escape envelopes.
bool OnlyEnvelopedAscii(std::string_view stream) {
  // Each ESC must open an envelope ("ESC _ G") or close one ("ESC \"); any other control byte or
  // byte above 0x7E fails the stream.
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const auto c = static_cast<unsigned char>(stream[i]);
    if (c == 0x1B) {
      const bool opens = stream.substr(i, 3) == "\x1b_G";
      const bool closes = stream.substr(i, 2) == "\x1b\\";
      if (!opens && !closes) return false;
    } else if (c < 0x20 || c > 0x7E) {
      return false;
    }
  }
  return true;
}

TEST(KittyImage, ChunksOfAtMost4096BytesWithMoreFlags) {
  const struct {
    std::size_t bytes;
    std::size_t chunks;
  } cases[] = {{1, 1}, {3071, 1}, {3072, 1}, {3073, 2}, {6144, 2}, {10000, 4}};
  for (const auto& c : cases) {
    std::vector<std::uint8_t> data(c.bytes);
    // Varying bytes make a misordered or dropped chunk show up in the comparison below.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 3);
    const std::string stream = KittyShowImage(data, 42, 100, 38);
    const std::vector<KittyChunk> chunks = KittyChunks(stream);
    ASSERT_EQ(chunks.size(), c.chunks) << c.bytes;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
      const bool last = i + 1 == chunks.size();
      EXPECT_LE(chunks[i].base64Length, KittyChunkBytes);
      // Each chunk but the last holds a multiple of 4 base64 characters, so it decodes on its own
      // with no padding.
      EXPECT_TRUE(last || chunks[i].base64Length % 4 == 0);
      EXPECT_TRUE(HasKey(chunks[i].keys, last ? "m=0" : "m=1")) << chunks[i].keys;
      EXPECT_TRUE(HasKey(chunks[i].keys, "q=2")) << chunks[i].keys;
      EXPECT_EQ(HasKey(chunks[i].keys, "a=T"), i == 0) << chunks[i].keys;
    }
    // The image's keys are checked on the first chunk only; later chunks carry just the
    // continuation and quiet flags.
    for (const char* key : {"a=T", "f=100", "q=2", "i=42", "c=100", "r=38", "C=1"}) {
      EXPECT_TRUE(HasKey(chunks[0].keys, key)) << key << " in " << chunks[0].keys;
    }
    EXPECT_EQ(Reassembled(chunks), data) << c.bytes;
    EXPECT_TRUE(OnlyEnvelopedAscii(stream));
  }
}

TEST(KittyImage, StreamCarriesTheKeptImageBytes) {
  Graphics graphics;
  graphics.SetMode(ScreenMode::Vga);
  graphics.SetViewport(60, 15, 630, 440, 1, 7);
  graphics.SetWindow(0, 0, 100, 100);
  for (int i = 0; i < 100; i += 10)
    graphics.Line(0, static_cast<float>(i), 100, static_cast<float>(i), 7, 0xAAAA);
  graphics.Line(0, 90, 100, 10, 14, 0xFFFF);
  graphics.DrawCell(1, 30, 'A', 15, 0);
  // The same encoding WELLRUN.PNG is written with.
  const std::vector<std::uint8_t> png = EncodePng(graphics);
  // The PNG goes through unchanged, so a real encoder's output, not only the synthetic bytes
  // above, must survive the chunking.
  const auto chunks = KittyChunks(KittyShowImage(png, KittyImageId, 80, 30));
  EXPECT_EQ(Reassembled(chunks), png);
}

TEST(KittyImage, DeleteByIdFreesTheData) {
  // The whole delete command is compared byte for byte.
  EXPECT_EQ(KittyDeleteImage(7), "\x1b_Ga=d,d=I,i=7,q=2\x1b\\");
}

}  // namespace
}  // namespace wellrun
