#include "files/DirectoryListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <optional>

#include "base/Ascii.h"
#include "base/Failure.h"
#include "files/DirectoryStream.h"
#include "files/FileNameLookup.h"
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

  const std::string shownDirectory =
      directory.empty() ? std::string("the current directory") : std::string(directory);
  DirectoryStream stream(hostDirectory);
  if (!stream.IsOpen()) {
    listing.whyEmpty = shownDirectory + ": " +
                       (errno == ENOENT || errno == ENOTDIR ? std::string("no such directory")
                                                            : HostErrorWords(errno));
    return listing;
  }
  // Names that differ only in case (DUP.TXT and dup.txt) are one 8.3 name:
  // listed once, at the place of the first, as the entry a load of that name
  // opens (the one spelt in capitals, else the first in byte order).
  std::map<std::string, std::size_t> listedAt;
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(stream.Get());
    if (entry == nullptr) {
      if (errno != 0) ThrowDirectoryError(errno, hostDirectory, std::string(directory));
      break;
    }
    if (entry->d_name[0] == '.') continue;
    const std::optional<ShortName> name = SplitShortName(entry->d_name);
    if (!name || !pattern.Matches(*name)) continue;
    const std::string shown = ListingEntry(*name, IsDirectory(stream.Get(), *entry));
    const std::string key = shown.substr(0, BaseWidth + ExtensionWidth);
    const auto [at, first] = listedAt.emplace(key, listing.entries.size());
    if (first) {
      listing.entries.push_back(shown);
    } else if (entry->d_name == FindFileName(HostDirectory(directory), UpperCase(entry->d_name))) {
      listing.entries[at->second] = shown;
    }
  }
  if (!listing.entries.empty()) listing.freeBytes = FreeBytes(hostDirectory);
  if (listing.entries.empty()) {
    listing.whyEmpty = shownDirectory + ": no file matches " + std::string(namePattern);
  }
  return listing;
}

}  // namespace wellrun
