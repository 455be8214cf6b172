#include "files/HostFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "base/Failure.h"
#include "files/FileDescriptor.h"
#include "files/FileNameLookup.h"
#include "files/FileSteps.h"
#include "files/HostErrors.h"
#include "files/HostPath.h"
#include "files/ShortFileName.h"
#include "files/WriteAll.h"

namespace wellrun {

namespace {

constexpr mode_t NewFileMode = 0666;  // narrowed by the user's umask
constexpr std::size_t ReadChunk = 64 * 1024;
constexpr int TemporaryNameAttempts = 100;

FileStepHook stepHook = nullptr;

void Reached(FileStep step) {
  if (stepHook != nullptr) stepHook(step);
}

// A host file path: the directory in host form and the entry it holds.
struct HostFile {
  std::string directory;
  std::string path;
};

HostFile FindHostFile(std::string_view directory, std::string_view fileName) {
  HostFile file;
  file.directory = HostDirectory(directory);
  file.path = file.directory + FindFileName(file.directory, ShortFileName(fileName));
  return file;
}

// A temporary file beside the file it will replace. Its name starts with a
// dot, so it is never listed and never taken for one of the program's files. Removed when it
// goes out of scope, unless it has been renamed into place.
class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    fd_.Close();
    if (!path_.empty() && !placed_) ::unlink(path_.c_str());
  }

  // Creates the file under a name no other writer uses; the errno of the
  // failure, 0 when it was created.
  int Create(const std::string& hostDirectory) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
      const std::string path = hostDirectory + ".WR" + std::to_string(::getpid()) + "-" +
                               std::to_string(counter++) + ".TMP";
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
      if (fd >= 0) {
        path_ = path;
        fd_ = FileDescriptor(fd);
        return 0;
      }
      if (errno != EEXIST) return errno;
    }
    return EEXIST;
  }

  int Fd() const { return fd_.Get(); }
  const std::string& Path() const { return path_; }
  int Close() { return fd_.Close(); }
  void Placed() { placed_ = true; }

 private:
  std::string path_;
  FileDescriptor fd_;
  bool placed_ = false;
};

// Gives the temporary file the permissions and owner of the file it
// replaces; the errno of a failure, 0 when done.
int TakeOverAttributes(const TemporaryFile& temporary, const std::string& targetPath) {
  struct stat target {};
  if (::stat(targetPath.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return 0;
  if (::fchmod(temporary.Fd(), target.st_mode & 07777) != 0) return errno;
  if (::fchown(temporary.Fd(), target.st_uid, target.st_gid) != 0) {
    // Only a privileged user may give a file away; the replacing user then owns it.
  }
  return 0;
}

// Makes a rename in the directory durable. The content is already safe and
// in place, so a directory that cannot be flushed is not a failure.
void FlushDirectory(const std::string& hostDirectory) {
  FileDescriptor directory(
      ::open(OpenableDirectory(hostDirectory).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.IsOpen()) ::fsync(directory.Get());
}

// Writes content to a temporary file beside the target, flushes it to the
// disk and renames it over the target, which is therefore at every moment
// either whole and old or whole and new. The errno of a failure, 0 when done.
int WriteReplacing(const HostFile& file, std::string_view content) {
  TemporaryFile temporary;
  if (const int error = temporary.Create(file.directory)) return error;
  Reached(FileStep::TemporaryCreated);
  if (const int error = TakeOverAttributes(temporary, file.path)) return error;
  if (const int error = WriteAll(temporary.Fd(), content.data(), content.size())) return error;
  Reached(FileStep::TemporaryWritten);
  if (::fsync(temporary.Fd()) != 0) return errno;
  if (const int error = temporary.Close()) return error;
  Reached(FileStep::TemporaryFlushed);
  if (::rename(temporary.Path().c_str(), file.path.c_str()) != 0) return errno;
  temporary.Placed();
  Reached(FileStep::Renamed);
  FlushDirectory(file.directory);
  return 0;
}

void ReplaceHostFile(const HostFile& file, std::string_view content) {
  if (const int error = WriteReplacing(file, content)) ThrowHostError(error, file.directory);
}

// Adds bytes at the end of whatever the name stands for, in place: for a
// device or a pipe (a printer) and for a file that other names share.
void AppendInPlace(const HostFile& file, std::string_view bytes) {
  FileDescriptor fd(
      ::open(file.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, NewFileMode));
  if (!fd.IsOpen()) ThrowHostError(errno, file.directory);

  // Only a regular file can be flushed or cut back.
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) ThrowHostError(errno, file.directory);
  const bool regular = S_ISREG(info.st_mode);

  int error = WriteAll(fd.Get(), bytes.data(), bytes.size());
  if (error == 0) Reached(FileStep::Appended);
  if (error == 0 && regular && ::fsync(fd.Get()) != 0) error = errno;
  if (error != 0) {
    if (regular && ::ftruncate(fd.Get(), info.st_size) != 0) {
      // The failure below is reported either way.
    }
    ThrowHostError(error, file.directory);
  }
  if (const int closeError = fd.Close()) ThrowHostError(closeError, file.directory);
}

}  // namespace

void SetFileStepHook(FileStepHook hook) { stepHook = hook; }

namespace {

std::string ReadFile(const HostFile& file) {
  FileDescriptor fd(::open(file.path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.IsOpen()) ThrowHostError(errno, file.directory);

  std::string content;
  struct stat info {};
  if (::fstat(fd.Get(), &info) == 0 && S_ISREG(info.st_mode)) {
    content.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[ReadChunk];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ThrowHostError(errno, file.directory);
    }
    if (got == 0) break;
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

}  // namespace

std::string ReadWholeFile(std::string_view directory, std::string_view fileName) {
  return ReadFile(FindHostFile(directory, fileName));
}

std::string ReadHostFile(const std::string& hostPath) {
  const std::size_t slash = hostPath.rfind('/');
  return ReadFile(
      {slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1), hostPath});
}

void ReplaceFile(std::string_view directory, std::string_view fileName, std::string_view content) {
  ReplaceHostFile(FindHostFile(directory, fileName), content);
}

void AppendToFile(std::string_view directory, std::string_view fileName, std::string_view bytes) {
  const HostFile file = FindHostFile(directory, fileName);
  struct stat entry {};
  const bool exists = ::lstat(file.path.c_str(), &entry) == 0;
  if (!exists && errno != ENOENT) ThrowHostError(errno, file.directory);

  // A file of its own (or none yet) gets its old content and the new bytes
  // written beside it and renamed over it: an append written in place can be
  // cut short part-way by a killed process or a stopped machine, and then
  // leaves half a record at the end of the file.
  if (!exists || (S_ISREG(entry.st_mode) && entry.st_nlink == 1)) {
    std::string content;
    if (exists) {
      // The file must be writable by this user, as an append in place would
      // require; renaming over it would not ask.
      FileDescriptor writable(::open(file.path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
      if (!writable.IsOpen()) ThrowHostError(errno, file.directory);
      content = ReadWholeFile(directory, fileName);
    }
    content.append(bytes);
    ReplaceHostFile(file, content);
    return;
  }
  AppendInPlace(file, bytes);
}

int ReplaceFileAtHostPath(const std::string& hostPath, std::string_view content) {
  const std::size_t slash = hostPath.rfind('/');
  HostFile file;
  file.directory = slash == std::string::npos ? std::string() : hostPath.substr(0, slash + 1);
  file.path = hostPath;
  const int error = WriteReplacing(file, content);
  return error == 0 ? 0 : FailureForHostError(error, false);
}

bool KeepBackup(std::string_view directory, std::string_view fileName) {
  const HostFile file = FindHostFile(directory, fileName);
  struct stat info {};
  if (::stat(file.path.c_str(), &info) != 0) {
    if (errno == ENOENT) return false;
    ThrowHostError(errno, file.directory);
  }
  const std::string content = ReadWholeFile(directory, fileName);
  const std::optional<ShortName> name = SplitShortName(ShortFileName(fileName));
  ReplaceFile(directory, name->base + ".BAK", content);
  return true;
}

}  // namespace wellrun
