#include "files/TemporaryFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <mutex>
#include <set>

#include "files/DirectoryStream.h"
#include "files/HostPath.h"

namespace wellrun {

namespace {

constexpr mode_t NewFileMode = 0666;  // narrowed by the user's umask
constexpr int TemporaryNameAttempts = 100;
constexpr const char* TemporaryPrefix = ".WR";
constexpr const char* TemporarySuffix = ".TMP";

// The paths of the temporary files being written, for a signal handler: a
// few fixed slots (several threads may be saving at once), each claimed by
// one file, filled before the file exists and freed after it is placed or
// removed. A slot is read by the handler only once it is wholly written.
// Every member has its value before the program starts (zeros, in memory
// the system gives zeroed), so nothing writes the 128 KiB of slots at
// start-up and only the pages of slots in use are ever touched.
struct SignalSlot {
  std::atomic<int> state{0};  // 0 free, 1 being written, 2 holds a path
  char path[4096]{};
};
SignalSlot signalSlots[32];

// The slot that now holds path, or -1 when none is free (the file is then
// only removed by the next writer in its directory).
int RememberForSignal(const std::string& path) {
  if (path.size() >= sizeof signalSlots[0].path) return -1;
  for (int i = 0; i < static_cast<int>(std::size(signalSlots)); ++i) {
    int expected = 0;
    if (signalSlots[i].state.compare_exchange_strong(expected, 1)) {
      std::memcpy(signalSlots[i].path, path.c_str(), path.size() + 1);
      signalSlots[i].state.store(2);
      return i;
    }
  }
  return -1;
}

void ForgetForSignal(int slot) {
  if (slot >= 0) signalSlots[slot].state.store(0);
}

// The process id in a temporary file's name, 0 when the name is not one.
pid_t WriterOf(std::string_view name) {
  if (!name.starts_with(TemporaryPrefix) || !name.ends_with(TemporarySuffix)) return 0;
  name.remove_prefix(std::strlen(TemporaryPrefix));
  long pid = 0;
  std::size_t digits = 0;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') {
    pid = pid * 10 + (name[digits] - '0');
    if (pid > 1L << 30) return 0;
    ++digits;
  }
  if (digits == 0 || digits >= name.size() || name[digits] != '-') return 0;
  return static_cast<pid_t>(pid);
}

}  // namespace

TemporaryFile::~TemporaryFile() {
  // A temporary file given up is removed below; how its close went no
  // longer matters.
  static_cast<void>(fd_.Close());
  if (!path_.empty() && !placed_) ::unlink(path_.c_str());
  ForgetForSignal(signalSlot_);
}

int TemporaryFile::Create(const std::string& hostDirectory) {
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < TemporaryNameAttempts; ++attempt) {
    const std::string path = hostDirectory + TemporaryPrefix + std::to_string(::getpid()) + "-" +
                             std::to_string(counter++) + TemporarySuffix;
    ForgetForSignal(signalSlot_);
    signalSlot_ = RememberForSignal(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode);
    if (fd >= 0) {
      path_ = path;
      fd_ = FileDescriptor(fd);
      return 0;
    }
    const int error = errno;
    ForgetForSignal(signalSlot_);
    signalSlot_ = -1;
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

void TemporaryFile::Placed() {
  placed_ = true;
  ForgetForSignal(signalSlot_);
  signalSlot_ = -1;
}

int LookUpProcess(pid_t pid) { return ::kill(pid, 0) == 0 ? 0 : errno; }

void RemoveStaleTemporaryFiles(const std::string& hostDirectory, ProcessLookup lookUp) {
  // Once a process: a directory written often (the images of a batch of
  // charts) is not read again for every file.
  static std::mutex lock;
  static std::set<std::string> looked;
  {
    const std::lock_guard<std::mutex> guard(lock);
    if (!looked.insert(hostDirectory).second) return;
  }
  DirectoryStream directory(OpenableDirectory(hostDirectory));
  if (!directory.IsOpen()) return;
  while (const dirent* entry = ::readdir(directory.Get())) {
    const pid_t writer = WriterOf(entry->d_name);
    if (writer <= 0 || writer == ::getpid()) continue;
    // No such process: its file can never be finished.
    if (lookUp(writer) == ESRCH) {
      ::unlinkat(::dirfd(directory.Get()), entry->d_name, 0);
    }
  }
}

namespace {

void RemoveAndEnd(int signal) {
  RemoveTemporaryFileOnSignal();
  ::signal(signal, SIG_DFL);
  ::raise(signal);
}

}  // namespace

void RemoveTemporaryFilesWhenEnded() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction previous {};
    if (::sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = RemoveAndEnd;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(signal, &action, nullptr);
  }
}

void RemoveTemporaryFileOnSignal() {
  for (SignalSlot& slot : signalSlots) {
    if (slot.state.load() == 2) ::unlink(slot.path);
  }
}

}  // namespace wellrun
