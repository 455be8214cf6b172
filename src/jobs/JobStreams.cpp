#include "jobs/JobStreams.h"

#include "files/WriteAll.h"

namespace wellrun {

void WriteText(int fd, std::string_view text) {
  if (WriteAll(fd, text.data(), text.size()) != 0) {
    // Nothing more can be said where nobody reads.
  }
}

void SayMessage(const JobStreams& streams, std::string_view text) {
  std::string line = "wellrun: ";
  line.append(text).push_back('\n');
  WriteText(streams.err, line);
}

std::string FailureText(const Failure& failure) {
  std::string text = "failure " + std::to_string(failure.code);
  if (!failure.detail.empty()) text += ": " + failure.detail;
  return text;
}

}  // namespace wellrun
