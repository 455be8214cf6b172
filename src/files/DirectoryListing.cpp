#include "files/DirectoryListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "base/Ascii.h"
#include "base/Failure.h"
#include "files/DirectoryStream.h"
#include "files/HostErrors.h"
#include "files/HostPath.h"
#include "files/NamePattern.h"
#include "files/ShortFileName.h"

namespace wellrun {

namespace {

constexpr std::size_t BaseWidth = 8;
constexpr std::size_t ExtensionWidth = 4;  // the dot and up to three characters

std::string CurrentDirectory() {
  std::string buffer(256, '\0');
  for (;;) {
    if (::getcwd(buffer.data(), buffer.size()) != nullptr) {
      buffer.resize(buffer.find('\0'));
      return buffer;
    }
    if (errno != ERANGE) throw Failure{FailureForHostError(errno, true)};
    buffer.resize(buffer.size() * 2);
  }
}

// Whether an entry is a directory; links and file systems that do not say
// the type in the entry are asked through the entry's own status.
bool IsDirectory(DIR* directory, const dirent& entry) {
  if (entry.d_type == DT_DIR) return true;
  if (entry.d_type != DT_UNKNOWN && entry.d_type != DT_LNK) return false;
  struct stat info {};
  return ::fstatat(::dirfd(directory), entry.d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
}

std::string ListingEntry(const ShortName& name, bool isDirectory) {
  std::string entry = UpperCase(name.base);
  entry.resize(BaseWidth, ' ');
  std::string extension = "." + UpperCase(name.extension);
  extension.resize(ExtensionWidth, ' ');
  entry += extension;
  entry += isDirectory ? "<DIR> " : "      ";
  return entry;
}

double FreeBytes(const std::string& hostDirectory) {
  struct statvfs info {};
  if (::statvfs(hostDirectory.c_str(), &info) != 0) return 0;
  return static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize);
}

}  // namespace

FileListing ListFiles(std::string_view directory, std::string_view namePattern) {
  FileListing listing;
  listing.header = CurrentDirectory();
  const NamePattern pattern(namePattern);
  const std::string hostDirectory = OpenableDirectory(HostDirectory(directory));

  DirectoryStream stream(hostDirectory);
  if (!stream.IsOpen()) return listing;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(stream.Get());
    if (entry == nullptr) {
      if (errno != 0) ThrowHostError(errno, hostDirectory);
      break;
    }
    if (entry->d_name[0] == '.') continue;
    const std::optional<ShortName> name = SplitShortName(entry->d_name);
    if (!name || !pattern.Matches(*name)) continue;
    listing.entries.push_back(ListingEntry(*name, IsDirectory(stream.Get(), *entry)));
  }
  if (!listing.entries.empty()) listing.freeBytes = FreeBytes(hostDirectory);
  return listing;
}

}  // namespace wellrun
