/*
 * Resolves an 8.3 name to a host entry: an exact lstat hit returns at once; otherwise a directory
 * scan picks the lowest-sorting case-insensitive match, or falls back to the name itself.
 */
#include "files/FileNameLookup.h"

#include <sys/stat.h>

#include "files/DirectoryStream.h"
#include "files/HostPath.h"
#include "files/ShortFileName.h"

namespace wellrun {

std::string FindFileName(const std::string& hostDirectory, const std::string& fileName) {
  struct stat info {};
  if (::lstat((hostDirectory + fileName).c_str(), &info) == 0) return fileName;

  std::string found;
  DirectoryStream directory(OpenableDirectory(hostDirectory));
  if (!directory.IsOpen()) return fileName;  // opening the file itself will report why
  while (const dirent* entry = ::readdir(directory.Get())) {
    const std::string_view name = entry->d_name;
    // Byte order (Data1.txt before data1.txt) makes the pick independent of the order readdir
    // returns entries in.
    if (SameFileName(name, fileName) && (found.empty() || name < found)) found = name;
  }
  return found.empty() ? fileName : found;
}

}  // namespace wellrun
