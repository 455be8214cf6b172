// Where a command-line job writes: its results to one descriptor (standard
// output), its messages to another (standard error), and the exit statuses
// it ends with.
#pragma once

#include <string>
#include <string_view>

#include "base/Failure.h"

namespace wellrun {

namespace JobStatus {
constexpr int Done = 0;
constexpr int Failed = 1;  // bad input, or a failure while working
constexpr int Usage = 2;   // the command line itself is wrong
}  // namespace JobStatus

struct JobStreams {
  int out = 1;
  int err = 2;
};

// Writes the whole text to the descriptor; a descriptor that takes nothing
// more (a closed pipe) is not an error of the job's own.
void WriteText(int fd, std::string_view text);

// One message line on the job's error stream: "wellrun: " and the text.
void SayMessage(const JobStreams& streams, std::string_view text);

// A failure in words: "failure N", then its detail when it has one.
std::string FailureText(const Failure& failure);

}  // namespace wellrun
