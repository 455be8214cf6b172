/*
 * Opens a regular file read-only through one HostFile, however it was named, records its device
 * and inode at open, and returns raw read counts, retrying interrupted reads.
 */
#include "files/FileReader.h"

#include <unistd.h>

#include <cerrno>

#include "files/HostErrors.h"
#include "files/RegularFile.h"

namespace wellrun {

FileReader::FileReader(const FileName& named) : FileReader(FindHostFile(named)) {}

FileReader::FileReader(const std::string& hostPath) : FileReader(HostFileAt(hostPath)) {}

FileReader::FileReader(const HostFile& file) : file_(file) {
  struct stat info {};
  fd_ = OpenRegularFile(file_, O_RDONLY, info);
  identity_ = IdentityOf(info);
}

std::size_t FileReader::Read(char* into, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_.Get(), into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // Any other error throws, naming the file.
    if (errno != EINTR) ThrowHostError(errno, file_);
  }
}

}  // namespace wellrun
