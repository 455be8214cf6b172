#include "console/PrintFileListing.h"

#include "base/Failure.h"
#include "files/DirectoryListing.h"

namespace wellrun {

void PrintFileListing(Console& console, std::string_view directory, std::string_view pattern) {
  const FileListing listing = ListFiles(directory, pattern);
  console.PrintLine(listing.header);
  if (listing.entries.empty()) throw Failure{FailureCode::FileNotFound, listing.whyEmpty};
  const int width = console.Text().Cols();
  for (const std::string& entry : listing.entries) {
    console.Print(entry);
    // Entries are 18 columns wide: a line break when the next would not fit.
    if (console.Text().cursor.col - 1 + 18 >= width) console.EndLine();
  }
  console.EndLine();
  console.PrintNumber(static_cast<float>(listing.freeBytes));
  console.PrintLine("Bytes free");
}

}  // namespace wellrun
