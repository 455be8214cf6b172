// Writing a whole file so that it is at every moment either whole and old or
// whole and new: the content goes to a temporary file beside the target, is
// flushed to the disk, and the temporary file is renamed over the target,
// which is never anything but a plain file.
#pragma once

#include <string>
#include <string_view>

#include "files/HostFile.h"

namespace wellrun {

// Whether a new content is flushed to the disk before it takes the file's
// place: files of the program's own are; pictures of a batch are not (one is
// drawn again faster than it is flushed, and it still appears whole or not
// at all).
enum class Durability { Flushed, Unflushed };

// Makes file hold exactly content. An existing file's permissions (and owner
// where the host allows) are kept. A link keeps leading where it led (the
// file it leads to is replaced); a named pipe or a character device is
// written into, never replaced; a directory (EISDIR) or another kind of
// file (ENODEV) is refused. The errno of a failure (the target then
// untouched and no temporary file left), 0 when done.
int WriteReplacing(const HostFile& file, std::string_view content,
                   Durability durability = Durability::Flushed);

// The same with the first `length` bytes of an open file as the content,
// copied a piece at a time (for backups of files of any size).
int CopyReplacing(const HostFile& file, int sourceFd, long long length);

// Makes a rename or removal in the directory durable. The content is already
// safe, so a directory that cannot be flushed is not a failure.
void FlushDirectory(const std::string& hostDirectory);

}  // namespace wellrun
