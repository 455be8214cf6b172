// The journal of an append made in place: before the first byte is written
// at the end of a file, its old length (and the bytes the append cuts off,
// such as a DOS end-of-file mark) are kept beside it in a hidden file, so
// that an append cut short by a killed process or a stopped machine is
// rolled back the next time the file is loaded or changed.
#pragma once

#include <string>
#include <string_view>

#include "files/HostFile.h"

namespace wellrun {

class AppendJournal {
 public:
  // The journal of the file (".WR-<name>.JNL" beside it).
  explicit AppendJournal(const HostFile& file);

  // Writes the journal, whole, before an append: the file's length and the
  // bytes from `cut` to its end, which the append replaces. The errno of a
  // failure, 0 when it is on the disk.
  int Write(long long length, long long cut, std::string_view cutBytes);
  // The append is complete: the journal goes.
  void Remove();
  // Whether a journal stands beside the file (one look at its name).
  bool Stands() const;
  // When a journal stands (an append never completed), puts the file back
  // as it was before that append, through the open descriptor of the locked
  // file, and removes the journal. False when there was none.
  bool RollBack(int fd);

 private:
  HostFile file_;
  HostFile journal_;
};

// When an append to the file was cut short (its journal stands), puts the
// file back as it was before it, under the file's lock: what every read of a
// well does first. One look at the journal's name when there is none. A file
// that cannot be put back (its lock held too long, no permission) fails as
// any change of it would; a journal whose file cannot be written back is
// otherwise left for the next time.
void RollBackInterruptedAppend(const HostFile& file);

// The same for every file of a directory (program form).
void RecoverInterruptedAppends(std::string_view directory);
}  // namespace wellrun
