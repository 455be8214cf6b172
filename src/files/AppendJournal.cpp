#include "files/AppendJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <vector>

#include "files/AtomicWrite.h"
#include "files/DirectoryStream.h"
#include "files/FileDescriptor.h"
#include "files/FileLock.h"
#include "files/HostPath.h"
#include "files/WriteAll.h"

namespace wellrun {

namespace {

constexpr std::string_view JournalPrefix = ".WR-";
constexpr std::string_view JournalSuffix = ".JNL";
constexpr std::string_view JournalHeader = "WELLRUN APPEND JOURNAL\n";
// The journal keeps at most this much of what an append cuts off.
constexpr std::size_t LongestJournal = 2 * 1024 * 1024;

std::string EntryName(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct JournalContent {
  long long length = 0;
  long long cut = 0;
  std::string cutBytes;
};

bool ParseJournal(std::string_view bytes, JournalContent& content) {
  if (!bytes.starts_with(JournalHeader)) return false;
  bytes.remove_prefix(JournalHeader.size());
  const char* end = bytes.data() + bytes.size();
  auto [afterLength, e1] = std::from_chars(bytes.data(), end, content.length);
  if (e1 != std::errc() || afterLength == end || *afterLength != ' ') return false;
  auto [afterCut, e2] = std::from_chars(afterLength + 1, end, content.cut);
  if (e2 != std::errc() || afterCut == end || *afterCut != '\n') return false;
  content.cutBytes.assign(afterCut + 1, end);
  return content.cut >= 0 && content.cut <= content.length &&
         static_cast<long long>(content.cutBytes.size()) == content.length - content.cut;
}

}  // namespace

AppendJournal::AppendJournal(const HostFile& file) : file_(file) {
  journal_.directory = file.directory;
  journal_.path = file.directory + std::string(JournalPrefix) + EntryName(file.path) +
                  std::string(JournalSuffix);
  journal_.shownDirectory = file.shownDirectory;
  journal_.shownName = EntryName(journal_.path);
}

int AppendJournal::Write(long long length, long long cut, std::string_view cutBytes) {
  std::string journal(JournalHeader);
  journal += std::to_string(length) + " " + std::to_string(cut) + "\n";
  journal.append(cutBytes);
  return WriteReplacing(journal_, journal);
}

void AppendJournal::Remove() {
  ::unlink(journal_.path.c_str());
  FlushDirectory(journal_.directory);
}

bool AppendJournal::RollBack(int fd) {
  FileDescriptor journal(::open(journal_.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!journal.IsOpen()) return false;
  std::string bytes(LongestJournal + JournalHeader.size() + 64, '\0');
  std::size_t have = 0;
  for (;;) {
    const ssize_t got = ::read(journal.Get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || have + static_cast<std::size_t>(got) == bytes.size()) break;
    have += static_cast<std::size_t>(got);
  }
  bytes.resize(have);
  JournalContent content;
  if (ParseJournal(bytes, content)) {
    const bool back = ::ftruncate(fd, static_cast<off_t>(content.cut)) == 0 &&
                      ::pwrite(fd, content.cutBytes.data(), content.cutBytes.size(),
                               static_cast<off_t>(content.cut)) ==
                          static_cast<ssize_t>(content.cutBytes.size()) &&
                      ::ftruncate(fd, static_cast<off_t>(content.length)) == 0 && ::fsync(fd) == 0;
    if (!back) return false;  // left for the next time
  }
  // A journal that does not parse was never finished: its append never began.
  Remove();
  return true;
}

bool AppendJournal::Stands() const {
  struct stat info {};
  return ::lstat(journal_.path.c_str(), &info) == 0;
}

void RollBackInterruptedAppend(const HostFile& file) {
  AppendJournal journal(file);
  if (!journal.Stands()) return;
  const FileLock lock(file, O_RDWR);
  if (lock.Exists()) {
    journal.RollBack(lock.Fd());
  } else {
    journal.Remove();  // the file is gone: nothing to put back
  }
}

void RecoverInterruptedAppends(std::string_view directory) {
  const std::string hostDirectory = HostDirectory(directory);
  DirectoryStream stream(OpenableDirectory(hostDirectory));
  if (!stream.IsOpen()) return;
  std::vector<std::string> targets;
  while (const dirent* entry = ::readdir(stream.Get())) {
    const std::string_view name = entry->d_name;
    if (name.size() > JournalPrefix.size() + JournalSuffix.size() &&
        name.starts_with(JournalPrefix) && name.ends_with(JournalSuffix)) {
      targets.emplace_back(name.substr(JournalPrefix.size(),
                                       name.size() - JournalPrefix.size() - JournalSuffix.size()));
    }
  }
  for (const std::string& target : targets) {
    RollBackInterruptedAppend({hostDirectory, hostDirectory + target, {}, target});
  }
}

}  // namespace wellrun
