#include "files/AppendJournal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "files/AtomicWrite.h"
#include "files/DirectoryStream.h"
#include "files/FileDescriptor.h"
#include "files/FileLock.h"
#include "files/FileRange.h"
#include "files/HostErrors.h"
#include "files/HostPath.h"

namespace wellrun {

namespace {

constexpr std::string_view JournalPrefix = ".WR-";
constexpr std::string_view JournalSuffix = ".JNL";
// The names a journal that does not fit its file is set aside under:
// ".WR-<name>.ASIDE", then ".ASIDE2" to ".ASIDE9".
constexpr std::string_view AsideSuffix = ".ASIDE";
constexpr int AsideNames = 9;

// The journal's form: a header line, one line of numbers (device, inode,
// length, cut, bytes appended), the bytes cut off and the bytes appended,
// then the checksum of all that in 16 hexadecimal digits and a line end.
constexpr std::string_view JournalHeader = "WELLRUN APPEND JOURNAL 2\n";
constexpr std::size_t ChecksumLine = 17;
constexpr long long LongestNumbers = 5 * 21;
constexpr long long LongestJournal = static_cast<long long>(JournalHeader.size()) + LongestNumbers +
                                     LongestCut + LongestAppend + ChecksumLine;

// A 64-bit FNV-1a hash: enough to tell a journal torn or changed by hand
// from one written whole.
std::uint64_t Checksum(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ULL;
  for (const char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash *= 1099511628211ULL;
  }
  return hash;
}

std::string ChecksumText(std::string_view bytes) {
  char text[ChecksumLine + 1];
  std::snprintf(text, sizeof text, "%016llx\n", static_cast<unsigned long long>(Checksum(bytes)));
  return std::string(text, ChecksumLine);
}

std::string EntryName(const std::string& path) { return std::string(SplitHostPath(path).name); }

std::string Encode(const JournalledAppend& append) {
  std::string journal(JournalHeader);
  journal += std::to_string(append.identity.device) + " " + std::to_string(append.identity.inode) +
             " " + std::to_string(append.length) + " " + std::to_string(append.cut) + " " +
             std::to_string(append.appended.size()) + "\n";
  journal += append.cutBytes;
  journal += append.appended;
  journal += ChecksumText(journal);
  return journal;
}

template <typename Number>
bool ReadNumber(const char*& at, const char* end, char after, Number& number) {
  const auto [next, error] = std::from_chars(at, end, number);
  if (error != std::errc() || next == end || *next != after) return false;
  at = next + 1;
  return true;
}

// The append a journal records; false for anything but a whole journal of
// this form with sizes that fit each other and the limits.
bool Decode(std::string_view journal, JournalledAppend& append) {
  if (journal.size() < JournalHeader.size() + ChecksumLine || !journal.starts_with(JournalHeader)) {
    return false;
  }
  const std::string_view body = journal.substr(0, journal.size() - ChecksumLine);
  if (journal.substr(body.size()) != ChecksumText(body)) return false;
  const char* at = body.data() + JournalHeader.size();
  const char* end = body.data() + body.size();
  long long appendedSize = 0;
  if (!ReadNumber(at, end, ' ', append.identity.device) ||
      !ReadNumber(at, end, ' ', append.identity.inode) ||
      !ReadNumber(at, end, ' ', append.length) || !ReadNumber(at, end, ' ', append.cut) ||
      !ReadNumber(at, end, '\n', appendedSize)) {
    return false;
  }
  if (append.cut < 0 || append.cut > append.length || append.length - append.cut > LongestCut ||
      appendedSize < 0 || appendedSize > LongestAppend ||
      end - at != append.length - append.cut + appendedSize) {
    return false;
  }
  const auto cutSize = static_cast<std::size_t>(append.length - append.cut);
  append.cutBytes.assign(at, cutSize);
  append.appended.assign(at + cutSize, static_cast<std::size_t>(appendedSize));
  return true;
}

// What cannot be done with a journal, naming it and its directory (not the
// file it journals): "cannot make journal .WR-WELL1.TXT.JNL in WELLS\: ...".
std::string JournalTrouble(std::string_view what, const HostFile& journal,
                           std::string_view preposition, int error) {
  return "cannot " + std::string(what) + " " + journal.shownName + " " + std::string(preposition) +
         " " + ShownDirectory(journal.shownDirectory) + ": " + HostErrorWords(error);
}

// Moves the entry at `from` to `to` unless something stands there already:
// the errno of a failure (EEXIST when taken), 0 when moved.
int RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without that kind of rename: a look, then a plain rename.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

AppendJournal::AppendJournal(const HostFile& file) : file_(file) {
  journal_.directory = file.directory;
  journal_.path = file.directory + std::string(JournalPrefix) + EntryName(file.path) +
                  std::string(JournalSuffix);
  journal_.shownDirectory = file.shownDirectory;
  journal_.shownName = EntryName(journal_.path);
}

bool AppendJournal::Stands() const {
  struct stat info {};
  return ::lstat(journal_.path.c_str(), &info) == 0;
}

Failure AppendJournal::Write(const JournalledAppend& append) const {
  const int error = WriteReplacing(journal_, Encode(append));
  if (error == 0) return Failure{0};
  return Failure{FailureForHostError(error, false),
                 JournalTrouble("make journal", journal_, "in", error)};
}

int AppendJournal::Undo(int fd, const JournalledAppend& append) {
  if (::ftruncate(fd, static_cast<off_t>(append.cut)) != 0) return errno;
  if (const int error = WriteRange(fd, append.cutBytes, append.cut)) return error;
  if (::ftruncate(fd, static_cast<off_t>(append.length)) != 0) return errno;
  return ::fsync(fd) == 0 ? 0 : errno;
}

std::string AppendJournal::Remove() const {
  if (::unlink(journal_.path.c_str()) != 0 && errno != ENOENT) {
    return JournalTrouble("remove journal", journal_, "from", errno);
  }
  FlushDirectory(journal_.directory);
  return {};
}

JournalSettlement AppendJournal::Removed() const {
  std::string trouble = Remove();
  return {trouble.empty(), false, std::move(trouble)};
}

JournalSettlement AppendJournal::SetAside(std::string_view kind) const {
  const std::string leftAlone = file_.Shown() + " left as it is; " + std::string(kind);
  int error = 0;
  for (int n = 1; n <= AsideNames; ++n) {
    std::string aside = file_.directory + std::string(JournalPrefix) + EntryName(file_.path) +
                        std::string(AsideSuffix);
    if (n > 1) aside += std::to_string(n);
    error = RenameWithoutReplacing(journal_.path, aside);
    if (error == 0) {
      FlushDirectory(journal_.directory);
      return {true, false, leftAlone + " set aside as " + EntryName(aside)};
    }
    if (error == ENOENT) return {};  // another copy moved it meanwhile
    if (error != EEXIST) break;
  }
  if (error == EEXIST) {
    return {false, false, leftAlone + " stays: every name to set it aside under is taken"};
  }
  return {false, false,
          file_.Shown() + " left as it is; " +
              JournalTrouble("set aside " + std::string(kind), journal_, "in", error)};
}

JournalSettlement AppendJournal::Settle(int fd) const {
  // Never through a link: a journal is a plain file of this directory.
  const FileDescriptor journal(
      ::open(journal_.path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!journal.IsOpen()) {
    if (errno == ENOENT) return {};
    if (errno == ELOOP) return SetAside("a linked journal");
    return {false, false, JournalTrouble("read journal", journal_, "in", errno)};
  }
  struct stat info {};
  if (::fstat(journal.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return SetAside("a journal that is not a plain file");
  }
  if (info.st_size > LongestJournal) return SetAside("a damaged journal");
  std::string bytes;
  JournalledAppend append;
  if (ReadRange(journal.Get(), 0, info.st_size, bytes) != 0 || !Decode(bytes, append)) {
    return SetAside("a damaged journal");
  }

  struct stat now {};
  if (fd < 0 || ::fstat(fd, &now) != 0 || IdentityOf(now) != append.identity) {
    return SetAside("another file's journal");
  }
  const auto length = static_cast<long long>(now.st_size);
  const auto appendedSize = static_cast<long long>(append.appended.size());
  std::string tail;
  // The file as the append found it (it never began), or with the bytes it
  // cut off gone and a beginning of what it adds in their place.
  if (length == append.length && ReadRange(fd, append.cut, length, tail) == 0 &&
      tail == append.cutBytes) {
    return Removed();
  }
  if (length < append.cut || length > append.cut + appendedSize ||
      ReadRange(fd, append.cut, length, tail) != 0 ||
      std::string_view(append.appended).substr(0, tail.size()) != tail) {
    return SetAside("an outdated journal");
  }
  // A complete append holds every row it was given: it stays.
  if (length == append.cut + appendedSize) return Removed();
  if (const int error = Undo(fd, append)) {
    return {
        false, false,
        file_.Shown() + ": an interrupted append could not be undone: " + HostErrorWords(error)};
  }
  const std::string undone = file_.Shown() + ": an interrupted append was undone";
  const std::string removal = Remove();
  return {removal.empty(), true, removal.empty() ? undone : undone + "; " + removal};
}

JournalSettlement SettleInterruptedAppend(const HostFile& file) {
  const AppendJournal journal(file);
  if (!journal.Stands()) return {};
  // A file that may not be written here keeps its journal for a user who
  // may; it is read as it stands.
  if (::faccessat(AT_FDCWD, file.path.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) {
    return {false, false,
            file.Shown() + ": its append journal stays; the file may not be changed (" +
                HostErrorWords(errno) + ")"};
  }
  const FileLock lock(file, O_RDWR);
  return journal.Settle(lock.Exists() ? lock.Fd() : -1);
}

JournalSettlement SettleInterruptedAppend(const FileName& named) {
  return SettleInterruptedAppend(FindHostFile(named));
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
    SettleInterruptedAppend(
        HostFile{hostDirectory, hostDirectory + target, std::string(directory), target});
  }
}

}  // namespace wellrun
