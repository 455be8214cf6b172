// A temporary directory that is the current directory while it lives, and
// whole-file bytes read and written by host path, for tests that lay down
// files and look at what the program left in them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wellrun::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace wellrun::testing
