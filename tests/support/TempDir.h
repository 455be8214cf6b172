// A fresh temporary directory for one test, removed with everything in it
// when the test ends (write permission a test took away is given back
// first). By default it is the current directory while it lives, for runs of
// the program that lay down files and look at what it left in them; tests of
// the file layer keep it aside and name it by path. Also whole-file bytes
// read and written by host path.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wellrun::testing {

class TempDir {
 public:
  enum Placement {
    Entered,  // the current directory from construction to destruction
    Aside,    // the current directory stays as it is (Enter() may change that)
  };

  explicit TempDir(Placement placement = Entered);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Makes the directory the current one until it is removed.
  void Enter();

  const std::filesystem::path& Path() const { return path_; }
  // The directory as the host names it, ending in "/".
  std::string Host() const { return path_.string() + "/"; }
  // The same directory as the program shows it: a drive, "\" between names.
  std::string Program() const;

  // Files inside it by relative host name; Write and Read throw when they cannot.
  void Write(const std::string& name, std::string_view content) const;
  std::string Read(const std::string& name) const;
  void MakeDirectory(const std::string& name) const;
  // Every entry name, hidden ones included, in byte order.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;  // empty while it was never entered
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

}  // namespace wellrun::testing
