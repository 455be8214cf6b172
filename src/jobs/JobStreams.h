// Where a command-line job writes: its results to one descriptor (standard
// output), its messages to another (standard error), and the exit statuses
// it ends with.
#pragma once

#include <string>
#include <string_view>

#include "base/Failure.h"
#include "base/FailureText.h"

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

// Writes results (a listing, CSV, JSON, help) to the job's output, whole. A
// write that fails, a full disk or a reader that has gone, is a failure
// naming standard output: results that did not arrive are never reported
// as done.
void WriteResults(const JobStreams& streams, std::string_view text);

// Closes the job's output at the end of the run and reports a failure the
// host only gives at close; returns the status the job ends with.
int FinishResults(const JobStreams& streams, int status);

// Writes the text to the descriptor as it is, for the progress bar, which
// is drawn only on a terminal and may be lost without harm.
void WriteText(int fd, std::string_view text);

// A command line the job cannot take: the problem, where its help is, and
// the status of wrong usage.
int SayUsage(const JobStreams& streams, std::string_view job, std::string_view problem);

// One message line on the job's error stream: "wellrun: " and the text, with
// every control byte in it shown escaped, since names, dates and items from
// outside are part of many messages.
void SayMessage(const JobStreams& streams, std::string_view text);

// A message about one input file: the text, led by the file's name unless
// the text names it first already (a failure's detail mostly does).
std::string AboutFile(std::string_view file, std::string_view text);

}  // namespace wellrun
