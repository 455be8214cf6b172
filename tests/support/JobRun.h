// Runs a command-line job in the test's process, the way the program's main
// runs it, with its standard output and error caught in files of the
// current (temporary) directory.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "jobs/Jobs.h"
#include "support/TempDir.h"

namespace wellrun::testing {

struct JobRun {
  int status = -1;
  std::string out;  // what the job wrote to standard output
  std::string err;  // and to standard error
};

// `output`: where standard output goes instead (a device such as /dev/full);
// the run's `out` is then empty.
inline JobRun RunJobHere(const std::vector<std::string>& arguments, const char* output = nullptr) {
  const char* outName = ".job-out";
  const char* errName = ".job-err";
  const int out =
      ::open(output != nullptr ? output : outName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  const int err = ::open(errName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  JobRun run;
  run.status = FinishResults(JobStreams{out, err}, RunJob(arguments, JobStreams{out, err}));
  ::close(err);
  if (output == nullptr) run.out = ReadFileBytes(outName);
  run.err = ReadFileBytes(errName);
  ::unlink(outName);
  ::unlink(errName);
  return run;
}

}  // namespace wellrun::testing
