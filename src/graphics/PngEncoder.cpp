#include "graphics/PngEncoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <isa-l/crc.h>
#include <isa-l/igzip_lib.h>

#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <limits>
#include <memory>
#include <new>
#include <string_view>

namespace wellrun {

namespace {

// The largest picture encoded, in pixels: far beyond any enlarged chart, and
// small enough that no size or offset below can overflow.
constexpr std::uint64_t MaxPixels = std::uint64_t{1} << 28;

constexpr std::array<std::uint8_t, 8> Signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t PaletteColourType = 3;
constexpr std::uint8_t NoFilter = 0;

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value >> 24));
  out.push_back(static_cast<std::uint8_t>(value >> 16));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
  out.push_back(static_cast<std::uint8_t>(value));
}

void SetBigEndian(std::uint8_t* at, std::uint32_t value) {
  at[0] = static_cast<std::uint8_t>(value >> 24);
  at[1] = static_cast<std::uint8_t>(value >> 16);
  at[2] = static_cast<std::uint8_t>(value >> 8);
  at[3] = static_cast<std::uint8_t>(value);
}

// A chunk is its length, its type, its data and the CRC-32 of type and data.
// Begin writes length and type (the length filled in by End), End the CRC.
std::size_t BeginChunk(std::vector<std::uint8_t>& out, std::string_view type) {
  const std::size_t start = out.size();
  PutBigEndian(out, 0);
  out.insert(out.end(), type.begin(), type.end());
  return start;
}

void EndChunk(std::vector<std::uint8_t>& out, std::size_t start) {
  const std::size_t dataLength = out.size() - start - 8;
  SetBigEndian(out.data() + start, static_cast<std::uint32_t>(dataLength));
  PutBigEndian(out, crc32_gzip_refl(0, out.data() + start + 4, dataLength + 4));
}

// Packs one row of colour numbers into bytes of `depth` bits a pixel (2 or 4),
// leftmost pixel in the highest bits. Written out per depth so the compiler
// can turn the whole-byte part into vector code.
void PackRow(const std::uint8_t* pixels, int width, int depth, std::uint8_t* out) {
  const int perByte = 8 / depth;
  const int whole = width / perByte;
  if (depth == 4) {
    for (int i = 0; i < whole; ++i) {
      out[i] = static_cast<std::uint8_t>((pixels[2 * i] << 4) | pixels[2 * i + 1]);
    }
  } else {
    for (int i = 0; i < whole; ++i) {
      const std::uint8_t* p = pixels + 4 * i;
      out[i] = static_cast<std::uint8_t>((p[0] << 6) | (p[1] << 4) | (p[2] << 2) | p[3]);
    }
  }
  if (whole * perByte < width) {
    unsigned byte = 0;
    for (int x = whole * perByte; x < (whole + 1) * perByte; ++x) {
      byte = (byte << depth) | (x < width ? pixels[x] : 0U);
    }
    out[whole] = static_cast<std::uint8_t>(byte);
  }
}

// The image data as PNG filters it: each row a filter byte (none: filters do
// not help palette images) and the packed pixels, each source pixel repeated
// `scale` times across and each source row `scale` times down.
class ImageRows {
 public:
  ImageRows(const Graphics& graphics, int scale, int depth)
      : graphics_(graphics),
        scale_(scale),
        depth_(depth),
        width_(graphics.Width() * scale),
        rowBytes_(1 +
                  (static_cast<std::size_t>(width_) * static_cast<std::size_t>(depth) + 7) / 8) {
    if (scale_ > 1) wide_.resize(static_cast<std::size_t>(width_));
  }

  std::size_t RowBytes() const { return rowBytes_; }

  // Writes the `scale` filtered rows of source row y at out.
  void Write(int y, std::uint8_t* out) {
    const std::uint8_t* source =
        graphics_.Pixels().data() +
        static_cast<std::size_t>(y) * static_cast<std::size_t>(graphics_.Width());
    if (scale_ > 1) {
      std::uint8_t* wide = wide_.data();
      for (int x = 0; x < graphics_.Width(); ++x) {
        std::memset(wide + static_cast<std::size_t>(x) * static_cast<std::size_t>(scale_),
                    source[x], static_cast<std::size_t>(scale_));
      }
      source = wide;
    }
    out[0] = NoFilter;
    PackRow(source, width_, depth_, out + 1);
    for (int copy = 1; copy < scale_; ++copy) {
      std::memcpy(out + static_cast<std::size_t>(copy) * rowBytes_, out, rowBytes_);
    }
  }

 private:
  const Graphics& graphics_;
  int scale_;
  int depth_;
  int width_;
  std::size_t rowBytes_;
  std::vector<std::uint8_t> wide_;  // one enlarged source row of colour numbers
};

// A buffer of bytes that are written before they are read, so it is never
// filled with zeros first; it only grows.
class ScratchBuffer {
 public:
  std::uint8_t* Reserve(std::size_t size) {
    if (size > size_) {
      bytes_.reset(new std::uint8_t[size]);
      size_ = size;
    }
    return bytes_.get();
  }
  std::uint8_t* Data() const { return bytes_.get(); }
  std::size_t Size() const { return size_; }

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::size_t size_ = 0;
};

// The buffers of the compressor, kept per thread between pictures: a chart
// job draws many charts on each of its threads. The stream is left as it
// comes (isal_deflate_init sets up all of it that deflate reads): it is some
// 80 KiB, most of it a history buffer of which a picture uses what it needs.
struct Compressor {
  isal_zstream stream;
  ScratchBuffer level;   // ISA-L's working memory for level 1
  ScratchBuffer rows;    // a block of filtered rows
  ScratchBuffer output;  // the compressed data
};

// This thread's compressor, made on its first picture. Kept on the heap, not
// in thread-local storage: the C library clears every thread's local
// storage when the thread starts, the main thread's before main, so a
// stream held there would cost each process and each thread of a batch
// those 80 KiB whether or not it ever writes a picture.
Compressor& ThreadCompressor() {
  thread_local std::unique_ptr<Compressor> compressor;
  if (!compressor) compressor.reset(new Compressor);
  return *compressor;
}

// Compresses the filtered rows into a zlib stream appended to out: ISA-L's
// fast deflate (level 1) on whole blocks of rows. The image gives RowBytes()
// and Write(y, out), which writes the `scale` filtered rows of source row y.
// False when it fails.
template <typename Rows>
bool CompressRows(Rows& image, int sourceRows, int scale, std::vector<std::uint8_t>& out) {
  Compressor& compressor = ThreadCompressor();
  isal_zstream& stream = compressor.stream;
  isal_deflate_init(&stream);
  stream.level = 1;
  stream.level_buf = compressor.level.Reserve(ISAL_DEF_LVL1_DEFAULT);
  stream.level_buf_size = ISAL_DEF_LVL1_DEFAULT;
  stream.gzip_flag = IGZIP_ZLIB;

  // Source rows are handed over in blocks of about 64 KiB of filtered data.
  const std::size_t perSourceRow = image.RowBytes() * static_cast<std::size_t>(scale);
  const int block = static_cast<int>(std::max<std::size_t>(1, (64 * 1024) / perSourceRow));
  std::uint8_t* rows = compressor.rows.Reserve(perSourceRow * static_cast<std::size_t>(block));
  // Room for a picture that compresses well; more is given when it does not.
  std::size_t used = 0;
  compressor.output.Reserve(64 * 1024);

  for (int y = 0; y < sourceRows;) {
    const int count = std::min(block, sourceRows - y);
    for (int i = 0; i < count; ++i) {
      image.Write(y + i, rows + static_cast<std::size_t>(i) * perSourceRow);
    }
    y += count;
    stream.next_in = rows;
    stream.avail_in = static_cast<std::uint32_t>(perSourceRow * static_cast<std::size_t>(count));
    stream.end_of_stream = y == sourceRows ? 1 : 0;
    // Deflate until the block is taken (and, after the last, the stream ends),
    // giving more room whenever the output is full.
    for (;;) {
      if (compressor.output.Size() - used < 1024) {
        ScratchBuffer larger;
        std::memcpy(larger.Reserve(compressor.output.Size() * 2), compressor.output.Data(), used);
        compressor.output = std::move(larger);
      }
      const std::size_t room = compressor.output.Size() - used;
      stream.next_out = compressor.output.Data() + used;
      stream.avail_out = static_cast<std::uint32_t>(
          std::min<std::size_t>(room, std::numeric_limits<std::uint32_t>::max()));
      const std::uint32_t given = stream.avail_out;
      const int result = isal_deflate(&stream);
      used += given - stream.avail_out;
      if (result != COMP_OK) return false;
      const bool done =
          stream.end_of_stream ? stream.internal_state.state == ZSTATE_END : stream.avail_in == 0;
      if (done) break;
    }
  }
  out.insert(out.end(), compressor.output.Data(), compressor.output.Data() + used);
  return true;
}

#if defined(__x86_64__)
__attribute__((target("avx"))) void ZeroUpperVectorHalves() { _mm256_zeroupper(); }
#endif

// ISA-L's AVX code returns with the upper halves of the vector registers in
// use; until they are cleared, every SSE instruction the program runs after
// it (the chart drawing of the next well, say) pays for a transition, which
// made the drawing four times slower. Cleared when the encoding ends, however
// it ends.
struct ClearVectorStateAtEnd {
  ClearVectorStateAtEnd() = default;
  ClearVectorStateAtEnd(const ClearVectorStateAtEnd&) = delete;
  ClearVectorStateAtEnd& operator=(const ClearVectorStateAtEnd&) = delete;
  ~ClearVectorStateAtEnd() {
#if defined(__x86_64__)
    static const bool avx = __builtin_cpu_supports("avx");
    if (avx) ZeroUpperVectorHalves();
#endif
  }
};

}  // namespace

namespace {

constexpr std::uint8_t TruecolourType = 2;

// A whole PNG file: the signature, the header of a picture of width x height
// with the bit depth and colour type, the palette when there is one, the
// image data the rows give (see CompressRows) and the end. Empty when it
// fails.
template <typename Rows>
std::vector<std::uint8_t> EncodeRows(int width, int height, std::uint8_t depth,
                                     std::uint8_t colourType, const std::vector<Rgb>* colours,
                                     Rows& rows, int sourceRows, int scale) {
  std::vector<std::uint8_t> out;
  const ClearVectorStateAtEnd clearVectorState;
  try {
    out.reserve(48 * 1024);
    out.insert(out.end(), Signature.begin(), Signature.end());

    std::size_t chunk = BeginChunk(out, "IHDR");
    PutBigEndian(out, static_cast<std::uint32_t>(width));
    PutBigEndian(out, static_cast<std::uint32_t>(height));
    // Bit depth, colour type, deflate compression, adaptive filtering, no interlace.
    for (const std::uint8_t value :
         {depth, colourType, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}}) {
      out.push_back(value);
    }
    EndChunk(out, chunk);

    if (colours != nullptr) {
      chunk = BeginChunk(out, "PLTE");
      for (const Rgb& colour : *colours) {
        out.push_back(colour.r);
        out.push_back(colour.g);
        out.push_back(colour.b);
      }
      EndChunk(out, chunk);
    }

    chunk = BeginChunk(out, "IDAT");
    if (!CompressRows(rows, sourceRows, scale, out)) return {};
    if (out.size() - chunk - 8 > std::numeric_limits<std::int32_t>::max()) return {};
    EndChunk(out, chunk);

    EndChunk(out, BeginChunk(out, "IEND"));
  } catch (const std::bad_alloc&) {
    out.clear();
  }
  return out;
}

// The rows of a picture of 32-bit pixels (blue, green, red and an unused
// byte in memory order, as cairo keeps them on a little-endian machine) as
// 8-bit RGB rows without a filter: a drawing on white is mostly runs of one
// colour, which deflate takes as they are.
static_assert(std::endian::native == std::endian::little, "pixels are read little-endian");

class TruecolourRows {
 public:
  TruecolourRows(const std::uint8_t* pixels, int width, std::size_t stride)
      : pixels_(pixels), width_(width), stride_(stride) {}

  std::size_t RowBytes() const { return 1 + static_cast<std::size_t>(width_) * 3; }

  void Write(int y, std::uint8_t* out) const {
    const std::uint8_t* source = pixels_ + static_cast<std::size_t>(y) * stride_;
    // Each pixel, read as a number (unused byte, red, green, blue from the
    // top), turned end for end is the four bytes unused, red, green, blue in
    // memory: written from the right, each pixel's unused byte lands on the
    // blue of the pixel to its left, which is written after it, and the
    // first pixel's on the filter byte, which is written last.
    std::uint8_t* rgb = out + 1;
    for (int x = width_ - 1; x >= 0; --x) {
      std::uint32_t pixel;
      std::memcpy(&pixel, source + static_cast<std::size_t>(x) * 4, 4);
      pixel = __builtin_bswap32(pixel);
      std::memcpy(rgb + static_cast<std::ptrdiff_t>(x) * 3 - 1, &pixel, 4);
    }
    out[0] = NoFilter;
  }

 private:
  const std::uint8_t* pixels_;
  int width_;
  std::size_t stride_;
};

}  // namespace

std::vector<std::uint8_t> EncodePng(const Graphics& graphics, int scale) {
  if (!graphics.IsGraphics() || scale < 1) return {};
  const auto pixels = static_cast<std::uint64_t>(graphics.Width()) *
                      static_cast<std::uint64_t>(graphics.Height()) *
                      static_cast<std::uint64_t>(scale) * static_cast<std::uint64_t>(scale);
  if (pixels > MaxPixels) return {};
  const std::vector<Rgb>& colours = graphics.Palette();
  const int depth = colours.size() <= 4 ? 2 : 4;
  ImageRows image(graphics, scale, depth);
  return EncodeRows(graphics.Width() * scale, graphics.Height() * scale,
                    static_cast<std::uint8_t>(depth), PaletteColourType, &colours, image,
                    graphics.Height(), scale);
}

std::vector<std::uint8_t> EncodeTruecolourPng(const std::uint8_t* pixels, int width, int height,
                                              std::size_t stride) {
  if (width < 1 || height < 1 ||
      static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > MaxPixels ||
      stride < static_cast<std::size_t>(width) * 4) {
    return {};
  }
  TruecolourRows rows(pixels, width, stride);
  return EncodeRows(width, height, 8, TruecolourType, nullptr, rows, height, 1);
}

const std::vector<std::uint8_t>& PngOf(const Graphics& graphics) {
  struct Encoded {
    std::uint64_t version = 0;
    std::vector<std::uint8_t> bytes;
  };
  thread_local Encoded last;
  if (last.version == 0 || last.version != graphics.Version()) {
    last.bytes = EncodePng(graphics);
    last.version = graphics.IsGraphics() ? graphics.Version() : 0;
  }
  return last.bytes;
}

}  // namespace wellrun
