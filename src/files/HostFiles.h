// Whole-file operations on a named file in a directory, each complete in one
// call (the file is opened, used and closed inside it, whatever happens).
// The directory is given as the program shows it ("\" between directories,
// empty for the current directory) and the file name as one 8.3 name (see
// ShortFileName: padding blanks dropped, letters matched without regard to
// case, anything else Failure{64}). Host errors become the program's failure
// numbers with a detail that names the file (see HostErrors). Files the
// program reads or changes must be regular files (see RegularFile).
#pragma once

#include <string>
#include <string_view>

#include "base/Failure.h"
#include "files/AtomicWrite.h"
#include "files/FileIdentity.h"
#include "files/HostFile.h"

namespace wellrun {

// The largest file read whole: a file of records larger than this is not one
// of the program's (Failure{7}).
inline constexpr long long LargestWholeFile = 64LL * 1024 * 1024;

// The whole content of the file, byte for byte.
std::string ReadWholeFile(const FileName& file);

// The whole content of the file at a path as the host names it.
std::string ReadHostFile(const std::string& hostPath);

// Makes the file hold exactly content, creating it when missing. The content
// is written to a temporary file in the same directory, flushed to the disk
// and then renamed over the file, so the file is at every moment either whole
// and old or whole and new; on a failure the temporary file is removed. An
// existing file keeps its permissions (and its owner where the host allows).
// Returns which file the name now stands for.
FileIdentity ReplaceFile(const FileName& file, std::string_view content);

// Adds records (lines ended by CR LF) at the end of a text file, creating it
// when missing, and flushes them to the disk. The append is made in place
// under the file's lock (see FileLock), so no free space for a second copy
// is needed and every copy of the program appending at once keeps its rows;
// it is journalled (see AppendJournal), so a failed append is cut back at
// once and one cut short by a killed process is undone the next time the
// well is loaded or changed. A file that ends in a DOS end-of-file mark loses
// the mark (and whatever follows it, which no reader sees) and a last line
// without its line end gets one, so the file reads back with every record.
// When `loaded` is known and the name stands for another file (another copy
// saved a new well over it, before or during the append), nothing is
// appended: Failure{75}. A journal that cannot be made is a failure naming
// the journal and its directory.
struct Appended {
  FileIdentity identity;  // which file the rows went to
  std::string notice;     // what became of a journal found or left beside it; mostly empty
};
Appended AppendRecords(const FileName& file, std::string_view records, FileIdentity loaded = {});

// Makes the file at hostPath (a path as the host names it, in a directory
// that exists) hold exactly content, the way ReplaceFile does (flushed or
// not, see Durability). For files whose loss stops nothing, such as a
// chart's image: returns the failure of a file that could not be written
// (code 0 when it was) instead of throwing it.
[[nodiscard]] Failure ReplaceFileAtHostPath(const std::string& hostPath, std::string_view content,
                                            Durability durability = Durability::Flushed);

}  // namespace wellrun
