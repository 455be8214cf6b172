// An append killed at a chosen step of the file layer, in a child process:
// what a crash or a killed program leaves, its journal beside the well.
// Header-only, since it runs the file layer that each test program links.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <string_view>

#include "files/FileSteps.h"
#include "files/HostFiles.h"

namespace wellrun::testing {

inline FileStep killedAppendStep = FileStep::Appended;

inline void KillAtKilledAppendStep(FileStep step) {
  if (step == killedAppendStep) ::raise(SIGKILL);
}

// Appends the rows to the well fileName in the current directory in a child
// that is killed when the file layer reaches the step.
inline void KillAppendAt(FileStep step, const std::string& fileName, std::string_view rows) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    killedAppendStep = step;
    SetFileStepHook(&KillAtKilledAppendStep);
    try {
      AppendRecords({"", fileName}, rows);
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the append was not killed";
}

}  // namespace wellrun::testing
