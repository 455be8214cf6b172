// Opening a file that must be a plain file on the disk: a named pipe or a
// device (a link to /dev/zero, /dev/tty) could block for ever or never end,
// and a directory holds no text, so they are refused before a byte is read.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>

#include "files/FileDescriptor.h"
#include "files/HostFile.h"

namespace wellrun {

// Opens the file with the given flags (O_RDONLY, O_RDWR ...) without waiting
// for a pipe's other end, and checks that it is a regular file: Failure{75}
// with the kind of file in the detail otherwise; a host error as its failure.
// `info` receives the file's status.
FileDescriptor OpenRegularFile(const HostFile& file, int flags, struct stat& info);

}  // namespace wellrun
