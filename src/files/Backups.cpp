/*
 * Keeps a backup of a well file before it is replaced, in generations .BAK then .BK1 to .BK9.
 * ChooseGeneration tries them in that order. It reuses one whose bytes equal the file's, checked
 * by SameContent, or else takes the first free name, and it throws when all ten hold other
 * content. KeepBackup and ReplaceKeepingBackup first settle any interrupted append, then take a
 * read lock and copy the locked file with CopyReplacing. ReplaceKeepingBackup then writes the new
 * content and returns its identity.
 */
#include "files/Backups.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <vector>

#include "base/Failure.h"
#include "files/AppendJournal.h"
#include "files/AtomicWrite.h"
#include "files/FileDescriptor.h"
#include "files/FileLock.h"
#include "files/HostErrors.h"
#include "files/HostFile.h"
#include "files/HostFiles.h"
#include "files/ShortFileName.h"

namespace wellrun {

namespace {

constexpr std::array<const char*, 10> Generations = {"BAK", "BK1", "BK2", "BK3", "BK4",
                                                     "BK5", "BK6", "BK7", "BK8", "BK9"};
constexpr std::size_t CompareChunk = 64 * 1024;

// Whether the open file holds exactly the content of the file at path.
bool SameContent(int fd, long long length, const HostFile& other) {
  struct stat info {};
  // Comparing sizes first means files of different lengths are never read.
  if (::stat(other.path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
      static_cast<long long>(info.st_size) != length) {
    return false;
  }
  const FileDescriptor otherFile(::open(other.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!otherFile.IsOpen()) return false;
  const int otherFd = otherFile.Get();
  std::vector<char> a(CompareChunk);
  std::vector<char> b(CompareChunk);
  bool same = true;
  for (long long at = 0; same && at < length;) {
    const ssize_t got = ::pread(fd, a.data(), a.size(), static_cast<off_t>(at));
    // A read error, or the end of the file before `length`, counts as different.
    if (got <= 0) {
      same = got == 0 ? at == length : false;
      break;
    }
    std::size_t have = 0;
    // pread may return fewer bytes than asked, so the other file is read until it matches got;
    // stopping short counts as different.
    while (have < static_cast<std::size_t>(got)) {
      const ssize_t more = ::pread(otherFd, b.data() + have, static_cast<std::size_t>(got) - have,
                                   static_cast<off_t>(at) + static_cast<off_t>(have));
      if (more <= 0) break;
      have += static_cast<std::size_t>(more);
    }
    same = have == static_cast<std::size_t>(got) && std::memcmp(a.data(), b.data(), have) == 0;
    at += got;
  }
  return same;
}

// The generation that keeps the locked file's content: one that holds it
// already, else the first free one.
struct Generation {
  HostFile file;
  bool holdsItAlready = false;
};

Generation ChooseGeneration(std::string_view directory, const HostFile& file, int fd,
                            long long length) {
  const std::string base = SplitShortName(file.shownName)->base;
  for (const char* extension : Generations) {
    // WELL1.TXT gives WELL1.BAK first, then WELL1.BK1 and so on.
    Generation generation{FindHostFile({.directory = directory, .name = base + "." + extension})};
    struct stat info {};
    // lstat counts anything under the name as taken, even a broken link. Any error other than
    // ENOENT throws.
    if (::lstat(generation.file.path.c_str(), &info) != 0) {
      if (errno == ENOENT) return generation;
      ThrowHostError(errno, generation.file);
    }
    // An earlier generation with the same bytes is reused, so repeated backups of an unchanged
    // file add no copy.
    if (SameContent(fd, length, generation.file)) {
      generation.holdsItAlready = true;
      return generation;
    }
  }
  throw Failure{FailureCode::PathFileAccessError,
                file.Shown() + ": " + base + ".BAK to .BK9 hold older histories; move some away"};
}

// Keeps the locked file's content in its generation; the generation's name.
std::string KeepLocked(std::string_view directory, const HostFile& file, const FileLock& lock) {
  const auto length = static_cast<long long>(lock.Info().st_size);
  // Refused before anything is copied or replaced.
  if (length > LargestWholeFile) {
    throw Failure{FailureCode::OutOfMemory,
                  file.Shown() + ": larger than any well file; it is not replaced"};
  }
  const Generation generation = ChooseGeneration(directory, file, lock.Fd(), length);
  if (!generation.holdsItAlready) {
    if (const int error = CopyReplacing(generation.file, lock.Fd(), length)) {
      ThrowHostError(error, generation.file);
    }
  }
  return generation.file.shownName;
}

}  // namespace

std::string BackupNameFor(const FileName& named) {
  const HostFile file = FindHostFile(named);
  const FileLock lock(file, O_RDONLY);
  // Only names the generation, copying nothing; empty when no file stands.
  if (!lock.Exists()) return {};
  return ChooseGeneration(named.directory, file, lock.Fd(),
                          static_cast<long long>(lock.Info().st_size))
      .file.shownName;
}

std::string KeepBackup(const FileName& named) {
  const HostFile file = FindHostFile(named);
  SettleInterruptedAppend(file);  // what is kept is never half an append
  const FileLock lock(file, O_RDONLY);
  return lock.Exists() ? KeepLocked(named.directory, file, lock) : std::string();
}

Replacement ReplaceKeepingBackup(const FileName& named, std::string_view content) {
  const HostFile file = FindHostFile(named);
  Replacement replacement;
  // What is kept is never half an append.
  replacement.notice = SettleInterruptedAppend(file).notice;
  const FileLock lock(file, O_RDONLY);
  if (lock.Exists()) replacement.backupName = KeepLocked(named.directory, file, lock);
  // The backup is already in place, so a failed write leaves it there and throws.
  if (const int error = WriteReplacing(file, content)) ThrowHostError(error, file);
  struct stat info {};
  if (::stat(file.path.c_str(), &info) != 0) ThrowHostError(errno, file);
  // Read after the write, so the identity is that of the new file.
  replacement.identity = IdentityOf(info);
  return replacement;
}

}  // namespace wellrun
