// Reading a file a piece at a time, for readers that parse while they read
// and stop as soon as they know the answer, so an endless or huge file never
// fills the memory. Only a regular file can be read (see RegularFile).
#pragma once

#include <string>
#include <string_view>

#include "base/ByteSource.h"
#include "files/FileDescriptor.h"
#include "files/FileIdentity.h"
#include "files/HostFile.h"

namespace wellrun {

class FileReader : public ByteSource {
 public:
  // Opens the file named by directory and one 8.3 name (as the program
  // shows them), or a file at a host path.
  FileReader(const FileName& file);
  explicit FileReader(const std::string& hostPath);
  explicit FileReader(const HostFile& file);

  // The next bytes of the file (0 at its end); a read error is its failure.
  std::size_t Read(char* into, std::size_t size) override;

  // The file as failures name it, and which file it is on the disk.
  std::string Shown() const { return file_.Shown(); }
  FileIdentity Identity() const { return identity_; }

 private:
  HostFile file_;
  FileDescriptor fd_;
  FileIdentity identity_;
};

}  // namespace wellrun
