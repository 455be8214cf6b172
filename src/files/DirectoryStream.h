// Owns one open host directory stream (for reading a directory's entries)
// and closes it when it goes out of scope.
#pragma once

#include <dirent.h>

#include <string>

namespace wellrun {

class DirectoryStream {
 public:
  // Opens the directory; IsOpen() tells whether that worked (errno says why not).
  explicit DirectoryStream(const std::string& hostDirectory)
      : dir_(::opendir(hostDirectory.c_str())) {}
  DirectoryStream(const DirectoryStream&) = delete;
  DirectoryStream& operator=(const DirectoryStream&) = delete;
  ~DirectoryStream() {
    if (dir_ != nullptr) ::closedir(dir_);
  }

  bool IsOpen() const { return dir_ != nullptr; }
  DIR* Get() const { return dir_; }

 private:
  DIR* dir_;
};

}  // namespace wellrun
