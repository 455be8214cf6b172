/*
 * Compares PNG bytes with a reference file by decoded content. MatchesReferencePicture decodes
 * both and Difference reports the first kind of mismatch it finds. The environment switch or the
 * comparison's result decides which file is written or removed beside the reference.
 */
#include "support/ReferencePicture.h"

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "support/PngDecoder.h"
#include "support/TempDir.h"

namespace wellrun::testing {

namespace {

// Only the exact value "1" turns updating on; any other value, or none, means compare.
bool Updating() {
  const char* value = std::getenv(UpdateReferencesVariable);
  return value != nullptr && std::string_view(value) == "1";
}

bool SameColour(const Rgb& a, const Rgb& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// What differs between two decoded pictures, empty when nothing does.
std::string Difference(const DecodedPng& expected, const DecodedPng& actual) {
  std::ostringstream out;
  // The checks go from coarse to fine and stop at the first failing one, so pixels are compared
  // only when size and palette agree.
  if (expected.width != actual.width || expected.height != actual.height) {
    out << "size " << actual.width << " x " << actual.height << ", the reference's "
        << expected.width << " x " << expected.height;
    return out.str();
  }
  if (expected.palette.size() != actual.palette.size()) {
    out << actual.palette.size() << " palette colours, the reference has "
        << expected.palette.size();
    return out.str();
  }
  for (std::size_t i = 0; i < expected.palette.size(); ++i) {
    if (!SameColour(expected.palette[i], actual.palette[i])) {
      out << "palette colour " << i << " differs";
      return out.str();
    }
  }
  std::size_t differing = 0;
  for (std::size_t i = 0; i < expected.indices.size(); ++i) {
    if (expected.indices[i] == actual.indices[i]) continue;
    // Only the first differing pixel is described, its position taken from the row-major index: in
    // a picture 640 wide, index 1300 is x 20, y 2. The rest are only counted.
    if (differing++ == 0) {
      out << "first at x " << i % actual.width << ", y " << i / actual.width << ": colour "
          << int{actual.indices[i]} << ", the reference's " << int{expected.indices[i]} << "; ";
    }
  }
  if (differing > 0) out << differing << " pixels differ";
  return out.str();
}

}  // namespace

::testing::AssertionResult MatchesReferencePicture(const std::filesystem::path& reference,
                                                   std::string_view png) {
  const DecodedPng actual = DecodePng(png);
  if (!actual.ok) return ::testing::AssertionFailure() << "the picture is not a readable PNG";
  std::filesystem::path actualPath = reference;
  actualPath.replace_extension(".actual.png");
  std::error_code ignored;
  // Updating stores the bytes exactly as given and drops any stale .actual.png, so it succeeds
  // whatever the reference held before.
  if (Updating()) {
    WriteFileBytes(reference, png);
    std::filesystem::remove(actualPath, ignored);
    std::cout << "wrote the reference " << reference.string() << "\n";
    return ::testing::AssertionSuccess();
  }
  // ReadFileBytes gives empty bytes rather than throwing for a file it cannot open, so a missing
  // reference reaches the decoder and is reported below as missing or unreadable.
  const DecodedPng expected = DecodePng(ReadFileBytes(reference));
  const std::string difference =
      expected.ok ? Difference(expected, actual) : "the reference is missing or unreadable";
  if (difference.empty()) {
    std::filesystem::remove(actualPath, ignored);  // from an earlier mismatch
    return ::testing::AssertionSuccess();
  }
  // The drawn picture is kept only while it mismatches; the next matching run removes it again.
  WriteFileBytes(actualPath, png);
  return ::testing::AssertionFailure()
         << reference.filename().string() << ": " << difference << "; the picture drawn is "
         << actualPath.string() << " (" << UpdateReferencesVariable << "=1 makes it the reference)";
}

}  // namespace wellrun::testing
