// The command-line jobs: the table of jobs by name, and the runner that picks
// one by the first argument, prints the help and version texts, and turns
// the job's end into the process's exit status. A new job is one more file
// and one more entry in the table.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "jobs/JobStreams.h"

namespace wellrun {

struct Job {
  const char* name;
  const char* operands;  // what follows the name in the usage line
  const char* summary;   // one line for the program's help
  const char* purpose;   // a few lines for the job's own help
  std::string (*optionsHelp)();
  int (*run)(const std::vector<std::string>& arguments, const JobStreams& streams);
};

std::span<const Job> JobTable();

// The program's help, the version line, and one job's help.
std::string ProgramHelp();
std::string VersionText();
std::string JobHelp(const Job& job);

// Runs the job the arguments name (the arguments after the program's own
// name): --help, --version, help [JOB], or JOB [options] operands. The exit
// status: JobStatus::Done, Failed or Usage.
int RunJob(std::span<const std::string> arguments, const JobStreams& streams);

}  // namespace wellrun
