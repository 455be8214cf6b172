// The journal of one append made in place: before the first byte is written
// at the end of a file, a hidden file beside it (".WR-<name>.JNL") records
// which file is appended to (device and inode), its length, the bytes the
// append cuts off (a DOS end-of-file mark and what follows it) and the bytes
// it adds, under a checksum of its own. An append cut short by a killed
// process or a stopped machine is undone from it later, but only while the
// file is provably as that append left it; any other journal is set aside
// and the file left exactly as it is.
#pragma once

#include <string>
#include <string_view>

#include "base/Failure.h"
#include "files/FileIdentity.h"
#include "files/HostFile.h"

namespace wellrun {

// The largest tail an append may cut off after an end-of-file mark and the
// most it may add in one go: more is no well file's, and a journal larger
// than both together is none of the program's.
inline constexpr long long LongestCut = 1024 * 1024;
inline constexpr long long LongestAppend = 2 * 1024 * 1024;

// One append as its journal records it.
struct JournalledAppend {
  FileIdentity identity;  // the file appended to
  long long length = 0;   // its length before the append
  long long cut = 0;      // where the append begins: its end-of-file mark, else its length
  std::string cutBytes;   // the bytes from `cut` to `length`, which the append replaces
  std::string appended;   // the bytes written at `cut`
};

// What became of a journal found beside a file.
struct JournalSettlement {
  bool gone = true;     // no journal stands under the journal's name any more
  bool undone = false;  // an append cut short was undone
  std::string notice;   // what to tell the user; empty when nothing is worth telling
};

class AppendJournal {
 public:
  // The journal of the file (".WR-<name>.JNL" beside it).
  explicit AppendJournal(const HostFile& file);

  // Whether anything stands under the journal's name (one look at the name).
  bool Stands() const;

  // Writes the journal, whole and flushed, before an append. A failure names
  // the journal and its directory, not the file appended to.
  Failure Write(const JournalledAppend& append) const;

  // Undoes an append just made through fd: the file gets back its length and
  // the bytes it cut off, flushed. The errno of a failure, 0 when done.
  static int Undo(int fd, const JournalledAppend& append);

  // Removes the journal of a finished or undone append. Empty when it is
  // gone, else a notice naming the journal and its directory.
  std::string Remove() const;

  // Settles the journal found beside the file, open (and locked) as fd, or
  // -1 when no file stands under its name. A journal that is a plain file,
  // of a plausible size, whole by its checksum and written for this very
  // file is applied: an append that never began or that is complete leaves
  // the file as it is, one cut short is undone. Anything else (another
  // file's journal, a file changed since, a link, a damaged journal) leaves
  // the file exactly as it is and is set aside under another name.
  JournalSettlement Settle(int fd) const;

 private:
  // The journal removed, or what stood in the way.
  JournalSettlement Removed() const;
  // The journal moved out of the way (the file left as it is), saying why.
  JournalSettlement SetAside(std::string_view kind) const;

  HostFile file_;
  HostFile journal_;
};

// Settles the journal beside the file, if one stands, under the file's lock:
// what every change of a well (an append, a new well, an import) and the
// interactive load do first. One look at the journal's name when there is
// none. A file that may not be changed keeps its journal, with a notice.
JournalSettlement SettleInterruptedAppend(const HostFile& file);

// The same for the well file fileName (one 8.3 name) in directory (as the
// program shows it).
JournalSettlement SettleInterruptedAppend(const FileName& file);

// The same for every journal of a directory (program form).
void RecoverInterruptedAppends(std::string_view directory);

}  // namespace wellrun
