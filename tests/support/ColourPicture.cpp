/*
 * Decodes PNG bytes to 8-bit RGB with libpng's simplified API and compares a produced plot with a
 * reference file by pixels. MatchesReferencePlot decodes the picture under test first, then either
 * overwrites the reference when the update variable is "1", or reads and decodes the reference and
 * asks Difference for a report, where an empty report means a match. After any failure that
 * follows a good decode, the picture is saved beside the reference as .actual.png. Each success
 * removes that file, so no stale copy stays.
 */
#include "support/ColourPicture.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>

#include "support/ReferencePicture.h"
#include "support/TempDir.h"

namespace wellrun::testing {

namespace {

// A channel may differ by this much without the pixel counting as different.
constexpr int ChannelSlack = 40;
// The share of pixels that may differ.
constexpr double DifferingShare = 0.002;

bool Updating() {
  const char* value = std::getenv(UpdateReferencesVariable);
  // Only the exact value "1" turns updating on. An unset variable or any other text leaves the
  // reference untouched.
  return value != nullptr && std::string_view(value) == "1";
}

std::string Difference(const ColourPixels& expected, const ColourPixels& actual) {
  std::ostringstream out;
  // A reference that failed to decode has size 0 x 0, so it ends here as a size mismatch.
  if (expected.width != actual.width || expected.height != actual.height) {
    out << "size " << actual.width << " x " << actual.height << ", the reference's "
        << expected.width << " x " << expected.height;
    return out.str();
  }
  std::size_t differing = 0;
  for (unsigned y = 0; y < actual.height; ++y) {
    for (unsigned x = 0; x < actual.width; ++x) {
      const std::uint8_t* a = actual.At(x, y);
      const std::uint8_t* e = expected.At(x, y);
      bool differs = false;
      // A pixel differs when any channel is off by more than 40. For example, 100 against 141
      // differs, while 100 against 140 does not.
      for (int c = 0; c < 3; ++c) differs = differs || std::abs(a[c] - e[c]) > ChannelSlack;
      // The post-increment counts every differing pixel but records the position only of the first
      // one.
      if (differs && differing++ == 0) out << "first at x " << x << ", y " << y << "; ";
    }
  }
  // With 0.2% slack, a 640 x 480 picture (307200 pixels) allows 614 differing pixels, since 614.4
  // is truncated.
  const auto allowed =
      static_cast<std::size_t>(DifferingShare * actual.width * static_cast<double>(actual.height));
  if (differing <= allowed) return {};
  out << differing << " pixels differ (at most " << allowed << " may)";
  return out.str();
}

}  // namespace

ColourPixels DecodeColourPng(std::string_view bytes) {
  ColourPixels pixels;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // A failed header read returns ok false and size 0 x 0.
  if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return pixels;
  // The format is set after the header read so that libpng converts any stored layout to three
  // bytes a pixel, which matches At's arithmetic.
  image.format = PNG_FORMAT_RGB;
  pixels.width = image.width;
  pixels.height = image.height;
  pixels.rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 asks for packed rows, width * 3 bytes each. On failure ok is false even
  // though the width and height are already filled in.
  pixels.ok = png_image_finish_read(&image, nullptr, pixels.rgb.data(), 0, nullptr) != 0;
  png_image_free(&image);
  return pixels;
}

::testing::AssertionResult MatchesReferencePlot(const std::filesystem::path& reference,
                                                std::string_view png) {
  const ColourPixels actual = DecodeColourPng(png);
  if (!actual.ok) return ::testing::AssertionFailure() << "the picture is not a readable PNG";
  std::filesystem::path actualPath = reference;
  actualPath.replace_extension(".actual.png");
  // Updating is checked only after the decode succeeds, so an unreadable picture never becomes a
  // reference.
  if (Updating()) {
    WriteFileBytes(reference.string(), png);
    std::filesystem::remove(actualPath);
    return ::testing::AssertionSuccess() << "written as the reference";
  }
  std::string expectedBytes;
  try {
    expectedBytes = ReadFileBytes(reference.string());
  } catch (const std::exception&) {
    // A missing reference still leaves the new picture on disk, where it can be looked at or
    // turned into the reference by updating.
    WriteFileBytes(actualPath.string(), png);
    return ::testing::AssertionFailure()
           << reference << " cannot be read; the picture is in " << actualPath;
  }
  const ColourPixels expected = DecodeColourPng(expectedBytes);
  const std::string difference = Difference(expected, actual);
  if (difference.empty()) {
    std::filesystem::remove(actualPath);
    return ::testing::AssertionSuccess();
  }
  WriteFileBytes(actualPath.string(), png);
  return ::testing::AssertionFailure()
         << reference.filename() << ": " << difference << "; the picture is in " << actualPath;
}

}  // namespace wellrun::testing
