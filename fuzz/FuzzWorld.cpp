// The whole-program fuzz world: temporary tree, fresh layout, fence check.
#include "FuzzWorld.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "base/Failure.h"
#include "files/HostPath.h"

namespace wellrun::fuzzing {

namespace fs = std::filesystem;

namespace {

fs::path TemporaryBase() {
  std::error_code error;
  // /dev/shm is used only when it is both a directory and writable, because mkdtemp would fail
  // under an unwritable base.
  if (fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && *tmp != '\0' ? fs::path(tmp) : fs::path("/tmp");
}

}  // namespace

// started_ is taken before anything changes the current directory; Leave and the destructor return
// to it.
FuzzWorld::FuzzWorld() : started_(fs::current_path()) {
  std::string pattern = (TemporaryBase() / "wellrun-fuzz-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the pattern's own buffer, so base_ is read from pattern only
  // after the call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  base_ = pattern;
  world_ = base_ / "world";
  fs::create_directory(world_);
  std::ofstream(base_ / "FENCE.TXT", std::ios::binary) << "outside the world\r\n";
  fs::create_directory(base_ / "WELLS");
  std::ofstream(base_ / "WELLS" / "OUTSIDE.TXT", std::ios::binary) << "\"1/1990\",1,2,3,4\r\n";
  // The signature is taken only after both fence entries exist, so FenceIntact compares against
  // the finished layout.
  fence_ = FenceSignature();
}

FuzzWorld::~FuzzWorld() {
  std::error_code ignored;
  // The error_code overloads keep the destructor from throwing; the current directory is left
  // before base_ is removed.
  fs::current_path(started_, ignored);
  fs::remove_all(base_, ignored);
}

void FuzzWorld::Enter() const {
  // Only the world's entries are removed, and this happens before the change of directory, so the
  // world directory itself is kept.
  for (const auto& entry : fs::directory_iterator(world_)) fs::remove_all(entry.path());
  fs::current_path(world_);
}

void FuzzWorld::Leave() const { fs::current_path(started_); }

void FuzzWorld::Write(const std::string& relativePath, std::string_view bytes) const {
  // The parent directory must already exist: "WELLS/A.TXT" needs MakeDirectory("WELLS") first, or
  // the write throws.
  std::ofstream out(world_ / relativePath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + relativePath);
}

void FuzzWorld::MakeDirectory(const std::string& relativePath) const {
  fs::create_directories(world_ / relativePath);
}

bool FuzzWorld::FenceIntact() const { return FenceSignature() == fence_; }

// Every entry of the tree outside the world, with its kind, size and time of
// last change.
std::string FuzzWorld::FenceSignature() const {
  std::vector<std::string> lines;
  const auto describe = [&lines](const fs::path& path) {
    struct stat info {};
    // lstat describes a symbolic link itself, not its target. An entry that vanished mid-walk is
    // recorded as missing.
    if (::lstat(path.c_str(), &info) != 0) {
      lines.push_back(path.string() + " missing");
      return;
    }
    lines.push_back(path.string() + " " + std::to_string(info.st_mode) + " " +
                    std::to_string(info.st_size) + " " + std::to_string(info.st_mtim.tv_sec) + "." +
                    std::to_string(info.st_mtim.tv_nsec));
  };
  describe(base_);
  // The world itself changes with every input; only that it is still there counts.
  lines.push_back(fs::is_directory(world_) ? "world" : "world missing");
  for (auto it = fs::recursive_directory_iterator(base_); it != fs::recursive_directory_iterator();
       ++it) {
    if (it->path() == world_) {
      // The world's subtree is skipped, so only entries outside it are described.
      it.disable_recursion_pending();
      continue;
    }
    describe(it->path());
  }
  // Sorting makes the signature independent of the directory iteration order.
  std::sort(lines.begin(), lines.end());
  std::string signature;
  for (const std::string& line : lines) signature += line + "\n";
  return signature;
}

bool StaysInside(std::string_view wellPath) {
  std::string host;
  try {
    host = HostDirectory(wellPath);
  } catch (const Failure&) {
    return true;
  }
  if (!host.empty() && host.front() == '/') return false;
  std::size_t start = 0;
  while (start < host.size()) {
    std::size_t stop = host.find('/', start);
    if (stop == std::string::npos) stop = host.size();
    // Only a whole component equal to ".." counts: "A/../B" is outside, but "A..B" stays inside.
    if (host.compare(start, stop - start, "..") == 0) return false;
    start = stop + 1;
  }
  return true;
}

}  // namespace wellrun::fuzzing
