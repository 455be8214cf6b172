/*
 * Owns a mkdtemp directory for the life of one test. The constructor creates it and may enter it,
 * Enter remembers the directory it left, and the destructor returns there before removing
 * everything. Read and Write work on names relative to the directory, while ReadFileBytes and
 * WriteFileBytes take any host path.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wellrun::testing {

namespace fs = std::filesystem;

TempDir::TempDir(Placement placement) {
  std::string pattern = (fs::temp_directory_path() / "wellrun-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so pattern then holds the path it created.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  if (placement == Entered) Enter();
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Going back first means the process is not left with a removed directory as its current one.
  if (!previous_.empty()) fs::current_path(previous_, ignored);
  // A test may have taken away write permission; give it back so all goes.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  // Symlinked directories are skipped so that permissions never change on anything outside the
  // tree.
  for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
    if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path_, ignored);
}

void TempDir::Enter() {
  // Only the first Enter records where the test was, so entering twice still returns to the
  // original directory.
  if (previous_.empty()) previous_ = fs::current_path();
  fs::current_path(path_);
}

std::string TempDir::Program() const {
  // With Host "/tmp/wellrun-abc/" this gives "C:\tmp\wellrun-abc\".
  std::string program = "C:" + Host();
  std::replace(program.begin(), program.end(), '/', '\\');
  return program;
}

void TempDir::Write(const std::string& name, std::string_view content) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  if (!out) throw std::runtime_error("cannot write " + name);
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + name);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void TempDir::MakeDirectory(const std::string& name) const { fs::create_directory(path_ / name); }

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // Unlike Read, a file that cannot be opened gives an empty string, not an exception.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace wellrun::testing
