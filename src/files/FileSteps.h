// The steps by which the file layer changes a file on disk, and a seam that
// lets a test stop the process between them, to show that a file is never
// left torn whatever the moment the process dies.
#pragma once

namespace wellrun {

enum class FileStep {
  TemporaryCreated,  // an empty temporary file stands beside the target
  TemporaryWritten,  // the temporary file holds the whole new content
  TemporaryFlushed,  // ... flushed to the disk and closed
  Renamed,           // the temporary file has taken the target's name
  WaitingForLock,    // another copy holds the file's lock; this one waits for it
  CutToAppendPoint,  // a file to be appended to ends at its append point (a DOS
                     // end-of-file mark and what follows it cut off); nothing added yet
  Appended,          // bytes written in place at the end, not yet flushed
  AppendFlushed,     // ... flushed to the disk; the journal still stands
  JournalRemoved,    // the append is complete
};

using FileStepHook = void (*)(FileStep step);

// Sets the function called after each step (nullptr: none, the default).
// For tests only; the program never sets it.
void SetFileStepHook(FileStepHook hook);

// Tells the hook that a step has been reached.
void ReachedFileStep(FileStep step);

}  // namespace wellrun
