#include "files/HostFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "base/Failure.h"
#include "files/AppendJournal.h"
#include "files/AtomicWrite.h"
#include "files/FileLock.h"
#include "files/FileRange.h"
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
  std::string bytes;
  if (const int error = ReadRange(fd, from, to, bytes)) ThrowHostError(error, file);
  return bytes;
}

std::string Joined(const std::string& first, const std::string& second) {
  return first.empty() || second.empty() ? first + second : first + "; " + second;
}

// One append under the file's lock. Nothing when the name was given to
// another file while the rows were written (by a program that takes no
// lock): they went into a file no longer under the name, and are taken out
// of it again.
std::optional<Appended> AppendOnce(const HostFile& file, std::string_view records,
                                   FileIdentity loaded) {
  const FileLock lock(file, O_RDWR);
  if (!lock.Exists()) {
    // A file that is gone is made anew, whole, with the records; a journal
    // left of the old one is set aside first.
    const std::string notice = SettleInterruptedAppend(file).notice;
    Throw(WriteReplacing(file, records), file);
    return Appended{IdentityAt(file), notice};
  }
  const FileIdentity present = IdentityOf(lock.Info());
  if (loaded.Known() && present != loaded) {
    throw Failure{FailureCode::PathFileAccessError,
                  file.Shown() +
                      ": replaced on the disk since it was loaded (a new well of that name?); "
                      "the rows were not saved"};
  }

  const int fd = lock.Fd();
  // A journal found beside the file is settled first, under this lock.
  const AppendJournal journal(file);
  std::string notice;
  struct stat info = lock.Info();
  if (journal.Stands()) {
    const JournalSettlement settled = journal.Settle(fd);
    notice = settled.notice;
    if (!settled.gone) {
      throw Failure{FailureCode::PathFileAccessError, notice + "; the rows were not saved"};
    }
    if (::fstat(fd, &info) != 0) ThrowHostError(errno, file);
  }
  const auto length = static_cast<long long>(info.st_size);
  const long long start = AppendPoint(fd, length, file);
  if (length - start > LongestCut) {
    throw Failure{FailureCode::PathFileAccessError,
                  file.Shown() +
                      ": more than a megabyte follows its end-of-file mark; "
                      "nothing was appended"};
  }
  JournalledAppend append{present, length, start, BytesBetween(fd, start, length, file), {}};
  if (start > 0) {
    const std::string last = BytesBetween(fd, start - 1, start, file);
    if (last != "\n" && last != "\r") append.appended = "\r\n";  // the last line gets its line end
  }
  append.appended.append(records);
  if (static_cast<long long>(append.appended.size()) > LongestAppend) {
    throw Failure{FailureCode::PathFileAccessError,
                  file.Shown() + ": more than two megabytes of rows at once; nothing was appended"};
  }

  if (const Failure failure = journal.Write(append); failure.code != 0) throw failure;
  int error = ::ftruncate(fd, static_cast<off_t>(start)) == 0 ? 0 : errno;
  if (error == 0) ReachedFileStep(FileStep::CutToAppendPoint);
  if (error == 0) error = WriteRange(fd, append.appended, start);
  if (error == 0) ReachedFileStep(FileStep::Appended);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) {
    // Cut back at once, so a failed append adds nothing.
    if (AppendJournal::Undo(fd, append) == 0) journal.Remove();
    ThrowHostError(error, file);
  }
  ReachedFileStep(FileStep::AppendFlushed);
  // Only now may the journal go: first a look whether the name still
  // stands for the file the rows went into.
  struct stat named {};
  if (::stat(file.path.c_str(), &named) != 0 || IdentityOf(named) != present) {
    if (AppendJournal::Undo(fd, append) == 0) journal.Remove();
    return std::nullopt;
  }
  notice = Joined(notice, journal.Remove());
  ReachedFileStep(FileStep::JournalRemoved);
  return Appended{present, notice};
}

// How often rows are appended again after the name was given to another
// file during the append.
constexpr int AppendAttempts = 3;

}  // namespace

std::string ReadWholeFile(const FileName& named) {
  FileReader reader(named);
  return ReadAll(reader, reader.Shown());
}

std::string ReadHostFile(const std::string& hostPath) {
  FileReader reader(hostPath);
  return ReadAll(reader, reader.Shown());
}

FileIdentity ReplaceFile(const FileName& named, std::string_view content) {
  const HostFile file = FindHostFile(named);
  Throw(WriteReplacing(file, content), file);
  return IdentityAt(file);
}

Failure ReplaceFileAtHostPath(const std::string& hostPath, std::string_view content,
                              Durability durability) {
  const HostFile file = HostFileAt(hostPath);
  const int error = WriteReplacing(file, content, durability);
  return error == 0 ? Failure{0} : HostFailure(error, file);
}

Appended AppendRecords(const FileName& named, std::string_view records, FileIdentity loaded) {
  const HostFile file = FindHostFile(named);
  // A second attempt appends to the file now under the name, or, when the
  // rows belong to the file that was loaded, says that they were not saved.
  for (int attempt = 0; attempt < AppendAttempts; ++attempt) {
    if (std::optional<Appended> appended = AppendOnce(file, records, loaded)) return *appended;
  }
  throw Failure{FailureCode::PathFileAccessError,
                file.Shown() + ": another program keeps replacing it; the rows were not saved"};
}

}  // namespace wellrun
