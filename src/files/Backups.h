// Backups of a file about to be replaced, in numbered generations, so that
// replacing a well twice (the natural way to redo a mistyped first reading)
// never loses the history kept the first time: <base>.BAK, then <base>.BK1
// to <base>.BK9 (8.3 names). A backup that holds the same content as the file
// serves again; a backup with other content is never overwritten.
#pragma once

#include <string>
#include <string_view>

#include "files/FileIdentity.h"
#include "files/HostFile.h"

namespace wellrun {

// The name under which the file's present content would be kept: empty
// when the file does not exist, the generation that already holds the same
// content or the first free one otherwise. Failure{75} when all ten hold
// other content.
std::string BackupNameFor(const FileName& file);

// Keeps the file's content under BackupNameFor's name (written safely, see
// AtomicWrite). Returns that name, empty when the file does not exist.
std::string KeepBackup(const FileName& file);

// A new file in place of an existing one: an append journal beside it is
// settled (see SettleInterruptedAppend), then, under the file's lock, its
// backup is kept and the content replaces it.
struct Replacement {
  FileIdentity identity;   // which file the name now stands for
  std::string backupName;  // where the earlier content is kept; empty when there was none
  std::string notice;      // what became of an append journal found beside it; mostly empty
};
Replacement ReplaceKeepingBackup(const FileName& file, std::string_view content);

}  // namespace wellrun
