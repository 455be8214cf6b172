#include "jobs/JobStreams.h"

#include <unistd.h>

#include <cerrno>

#include "base/EscapedText.h"
#include "files/HostErrors.h"
#include "files/WriteAll.h"

namespace wellrun {

namespace {

Failure OutputFailure(int error) {
  return {FailureForHostError(error, false), "standard output: " + HostErrorWords(error)};
}

}  // namespace

void WriteResults(const JobStreams& streams, std::string_view text) {
  if (const int error = WriteAll(streams.out, text.data(), text.size())) {
    throw OutputFailure(error);
  }
}

int FinishResults(const JobStreams& streams, int status) {
  // A file system that keeps written data back (NFS, a full quota) may
  // report its loss only at close.
  if (::close(streams.out) != 0 && errno != EBADF && errno != EINTR) {
    SayMessage(streams, FailureText(OutputFailure(errno)));
    return JobStatus::Failed;
  }
  return status;
}

void WriteText(int fd, std::string_view text) {
  if (WriteAll(fd, text.data(), text.size()) != 0) {
    // The progress bar is only a picture of the work; the work goes on.
  }
}

int SayUsage(const JobStreams& streams, std::string_view job, std::string_view problem) {
  SayMessage(streams, std::string(problem) + " (see: wellrun help " + std::string(job) + ")");
  return JobStatus::Usage;
}

void SayMessage(const JobStreams& streams, std::string_view text) {
  std::string line = "wellrun: ";
  line.append(EscapedText(text)).push_back('\n');
  WriteText(streams.err, line);
}

std::string AboutFile(std::string_view file, std::string_view text) {
  if (text.starts_with(file) && text.size() > file.size() &&
      (text[file.size()] == ':' || text[file.size()] == ' ')) {
    return std::string(text);
  }
  std::string message(file);
  message.append(": ").append(text);
  return message;
}

}  // namespace wellrun
