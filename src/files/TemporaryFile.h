// A temporary file beside the file it will replace. Its name (".WR<pid>-<n>.TMP")
// starts with a dot, so it is never listed and never taken for one of the
// program's files, and carries the writer's process id, so that one left by
// a process that died can be told apart and removed.
#pragma once

#include <sys/types.h>

#include <string>

#include "files/FileDescriptor.h"

namespace wellrun {

class TemporaryFile {
 public:
  TemporaryFile() = default;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  // Removes the file unless it has been renamed into place.
  ~TemporaryFile();

  // Creates the file in hostDirectory under a name no other writer uses; the
  // errno of the failure, 0 when it was created. Until it is placed or
  // destroyed, a signal that ends the process removes it.
  int Create(const std::string& hostDirectory);

  int Fd() const { return fd_.Get(); }
  const std::string& Path() const { return path_; }
  int Close() { return fd_.Close(); }
  // The file has been renamed over its target: it is no longer temporary.
  void Placed();

 private:
  std::string path_;
  FileDescriptor fd_;
  bool placed_ = false;
  int signalSlot_ = -1;  // where a signal handler finds the path
};

// Whether a process runs, as kill(pid, 0) finds out: 0 when it does, else
// the errno (ESRCH: no such process; EPERM: one of another user, which runs).
using ProcessLookup = int (*)(pid_t pid);
int LookUpProcess(pid_t pid);

// Removes the temporary files that processes which no longer run left in
// hostDirectory (killed in the middle of a save), the first time a process
// writes there. Files of a process that still runs, or may (any answer but
// "no such process"), are left alone. Never fails.
void RemoveStaleTemporaryFiles(const std::string& hostDirectory,
                               ProcessLookup lookUp = &LookUpProcess);

// Removes the temporary files being written now, if any. Uses nothing but
// unlink(2) and lock-free atomics, so a signal handler may call it before
// the process ends.
void RemoveTemporaryFileOnSignal();

// For a process without a handler of its own for the signals that end it
// (SIGINT, SIGTERM, SIGHUP, SIGQUIT): a handler that removes the temporary
// files being written, then lets the signal take its usual course. Signals
// that are ignored (a run under nohup) stay ignored.
void RemoveTemporaryFilesWhenEnded();

}  // namespace wellrun
