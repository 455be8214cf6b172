/*
 * Builds HostFile records from the program's names or from raw host paths, and checks or makes
 * directories. FindHostFile checks the 8.3 name, converts the directory unless it is already in
 * host form, and resolves the entry without regard to case; HostFileAt takes a path as given.
 */
#include "files/HostFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "files/FileNameLookup.h"
#include "files/HostErrors.h"
#include "files/HostPath.h"
#include "files/ShortFileName.h"

namespace wellrun {

HostFile FindHostFile(const FileName& named) {
  HostFile file;
  const std::string name = ShortFileName(named.name);
  file.directory =
      named.hostDirectory ? std::string(named.directory) : HostDirectory(named.directory);
  // FindFileName joins directory and name by plain concatenation, so the directory needs its
  // trailing slash; empty stays empty for the current directory.
  if (!file.directory.empty() && !file.directory.ends_with('/')) file.directory += '/';
  file.path = file.directory + FindFileName(file.directory, name);
  file.shownDirectory = std::string(named.directory);
  file.shownName = name;
  return file;
}

bool DirectoryExists(std::string_view directory) {
  struct stat info {};
  return ::stat(OpenableDirectory(HostDirectory(directory)).c_str(), &info) == 0 &&
         S_ISDIR(info.st_mode);
}

int MakeDirectory(std::string_view directory) {
  std::error_code error;
  std::filesystem::create_directories(OpenableDirectory(HostDirectory(directory)), error);
  // create_directories reports no error when the directory already exists, so 0 covers that case
  // too.
  return error.value();
}

void RequireDirectory(std::string_view directory) {
  const std::string host = OpenableDirectory(HostDirectory(directory));
  struct stat info {};
  if (::stat(host.c_str(), &info) != 0) ThrowDirectoryError(errno, host, std::string(directory));
  if (!S_ISDIR(info.st_mode)) ThrowDirectoryError(ENOTDIR, host, std::string(directory));
}

HostFile HostFileAt(const std::string& hostPath) {
  HostFile file;
  file.directory = SplitHostPath(hostPath).directory;
  file.path = hostPath;
  file.shownDirectory = file.directory;
  file.shownName = hostPath;
  return file;
}

}  // namespace wellrun
