// A fresh temporary directory for one test of the file layer, removed with
// everything in it when the test ends, with helpers to lay down and inspect
// files by their host names.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace wellrun::testing {

class ScratchDirectory {
 public:
  ScratchDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern =
        std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/wellrun-files-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    host_ = pattern + "/";
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  ~ScratchDirectory() {
    // A test may have taken away write permission; give it back so all goes.
    std::error_code ignored;
    std::filesystem::permissions(host_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(host_, ignored)) {
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
      }
    }
    std::filesystem::remove_all(host_, ignored);
  }

  // The directory as the host names it, ending in "/".
  const std::string& Host() const { return host_; }

  // The same directory as the program shows it: a drive, "\" between names.
  std::string Program() const {
    std::string program = "C:" + host_;
    std::replace(program.begin(), program.end(), '/', '\\');
    return program;
  }

  void Write(const std::string& name, const std::string& content) const {
    std::ofstream out(host_ + name, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + name);
  }

  std::string Read(const std::string& name) const {
    std::ifstream in(host_ + name, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + name);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  void MakeDirectory(const std::string& name) const {
    std::filesystem::create_directory(host_ + name);
  }

  // Every entry name, hidden ones included, in byte order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(host_)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string host_;
};

}  // namespace wellrun::testing
