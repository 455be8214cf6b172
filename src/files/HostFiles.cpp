#include "files/HostFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "base/Failure.h"
#include "files/AppendJournal.h"
#include "files/AtomicWrite.h"
#include "files/FileLock.h"
#include "files/FileReader.h"
#include "files/FileSteps.h"
#include "files/HostErrors.h"
#include "files/HostFile.h"
#include "files/HostPath.h"

namespace wellrun {

namespace {

constexpr std::size_t ReadChunk = 64 * 1024;
constexpr char EndOfFileMark = '\x1A';

std::string ReadAll(FileReader& reader, const std::string& shown) {
  std::string content;
  std::vector<char> chunk(ReadChunk);
  while (const std::size_t got = reader.Read(chunk.data(), chunk.size())) {
    if (static_cast<long long>(content.size() + got) > LargestWholeFile) {
      throw Failure{FailureCode::OutOfMemory, shown + ": larger than any file of the program's"};
    }
    content.append(chunk.data(), got);
  }
  return content;
}

void Throw(int error, const HostFile& file) {
  if (error != 0) ThrowHostError(error, file);
}

FileIdentity IdentityAt(const HostFile& file) {
  struct stat info {};
  if (::stat(file.path.c_str(), &info) != 0) ThrowHostError(errno, file);
  return IdentityOf(info);
}

// Where an append begins: at the first DOS end-of-file mark (the readers
// stop there, so the mark and what follows it are cut off), else at the end.
long long AppendPoint(int fd, long long length, const HostFile& file) {
  std::vector<char> chunk(ReadChunk);
  for (long long at = 0; at < length;) {
    const ssize_t got = ::pread(fd, chunk.data(), chunk.size(), static_cast<off_t>(at));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowHostError(errno, file);
    if (got == 0) break;
    if (const void* mark =
            std::memchr(chunk.data(), EndOfFileMark, static_cast<std::size_t>(got))) {
      return at + (static_cast<const char*>(mark) - chunk.data());
    }
    at += got;
  }
  return length;
}

// The bytes of the file from `from` to `to`.
std::string BytesBetween(int fd, long long from, long long to, const HostFile& file) {
  std::string bytes(static_cast<std::size_t>(to - from), '\0');
  std::size_t have = 0;
  while (have < bytes.size()) {
    const ssize_t got = ::pread(fd, bytes.data() + have, bytes.size() - have,
                                static_cast<off_t>(from) + static_cast<off_t>(have));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowHostError(errno, file);
    if (got == 0) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  return bytes;
}

// Writes bytes at an offset, retrying after partial writes; the errno of a
// write that cannot go on, 0 when all was written.
int WriteAt(int fd, std::string_view bytes, long long at) {
  while (!bytes.empty()) {
    const ssize_t written = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(at));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(written));
    at += written;
  }
  return 0;
}

// The largest tail an append may cut off after an end-of-file mark (it is
// kept in the journal): more than this is no well file's trailer.
constexpr long long LongestCut = 1024 * 1024;

}  // namespace

std::string ReadWholeFile(std::string_view directory, std::string_view fileName) {
  FileReader reader(directory, fileName);
  return ReadAll(reader, reader.Shown());
}

std::string ReadHostFile(const std::string& hostPath) {
  FileReader reader(hostPath);
  return ReadAll(reader, reader.Shown());
}

FileIdentity ReplaceFile(std::string_view directory, std::string_view fileName,
                         std::string_view content) {
  const HostFile file = FindHostFile(directory, fileName);
  Throw(WriteReplacing(file, content), file);
  return IdentityAt(file);
}

Failure ReplaceFileAtHostPath(const std::string& hostPath, std::string_view content,
                              Durability durability) {
  const HostFile file = HostFileAt(hostPath);
  const int error = WriteReplacing(file, content, durability);
  return error == 0 ? Failure{0} : HostFailure(error, file);
}

FileIdentity AppendRecords(std::string_view directory, std::string_view fileName,
                           std::string_view records, FileIdentity loaded) {
  const HostFile file = FindHostFile(directory, fileName);
  const FileLock lock(file, O_RDWR);
  if (!lock.Exists()) {
    // A file that is gone is made anew, whole, with the records.
    Throw(WriteReplacing(file, records), file);
    return IdentityAt(file);
  }
  const FileIdentity present = IdentityOf(lock.Info());
  if (loaded.Known() && present != loaded) {
    throw Failure{FailureCode::PathFileAccessError,
                  file.Shown() +
                      ": replaced on the disk since it was loaded (a new well of that name?); "
                      "the rows were not saved"};
  }

  const int fd = lock.Fd();
  // An earlier append cut short is rolled back first, under this lock.
  AppendJournal journal(file);
  struct stat info = lock.Info();
  if (journal.Stands() && journal.RollBack(fd) && ::fstat(fd, &info) != 0) {
    ThrowHostError(errno, file);
  }
  const auto length = static_cast<long long>(info.st_size);
  const long long start = AppendPoint(fd, length, file);
  if (length - start > LongestCut) {
    throw Failure{FailureCode::PathFileAccessError,
                  file.Shown() +
                      ": more than a megabyte follows its end-of-file mark; "
                      "nothing was appended"};
  }
  const std::string cut = BytesBetween(fd, start, length, file);
  std::string bytes;
  if (start > 0) {
    const std::string last = BytesBetween(fd, start - 1, start, file);
    if (last != "\n" && last != "\r") bytes = "\r\n";  // the last line gets its line end
  }
  bytes.append(records);

  Throw(journal.Write(length, start, cut), file);
  int error = ::ftruncate(fd, static_cast<off_t>(start)) == 0 ? 0 : errno;
  if (error == 0) error = WriteAt(fd, bytes, start);
  if (error == 0) ReachedFileStep(FileStep::Appended);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    // Cut back at once, so a failed append adds nothing.
    journal.RollBack(fd);
    ThrowHostError(error, file);
  }
  ReachedFileStep(FileStep::AppendFlushed);
  journal.Remove();
  ReachedFileStep(FileStep::JournalRemoved);
  return present;
}

}  // namespace wellrun
