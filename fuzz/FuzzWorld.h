// The small world a whole-program fuzz run plays in: a temporary directory
// tree made once per fuzzing process, whose "world" subdirectory is the
// current directory and is laid out afresh for every input, and a fence
// around it that no run may change.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace wellrun::fuzzing {

class FuzzWorld {
 public:
  // Makes <temporary>/wellrun-fuzz-XXXXXX holding a fence and the world
  // directory. The temporary directory is /dev/shm when there is one (memory,
  // so the program's flushes to disk cost nothing), else $TMPDIR or /tmp.
  FuzzWorld();
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  // Empties the world and makes it the current directory (the fuzzer's own
  // files, given by relative paths, are then out of reach until Leave).
  void Enter() const;
  // Makes the directory the process started in current again.
  void Leave() const;
  // Writes a file below the world (a relative path such as "WELLS/A.TXT").
  void Write(const std::string& relativePath, std::string_view bytes) const;
  void MakeDirectory(const std::string& relativePath) const;

  // True when everything outside the world is as it was made.
  bool FenceIntact() const;

 private:
  std::string FenceSignature() const;

  std::filesystem::path started_;
  std::filesystem::path base_;
  std::filesystem::path world_;
  std::string fence_;
};

// Whether a well directory, as the program holds it, names a place inside
// the current directory: not absolute and without a ".." step. A directory
// the file layer refuses outright (failure 64) counts as inside, since no
// file is ever opened under it.
bool StaysInside(std::string_view wellPath);

}  // namespace wellrun::fuzzing
