// Temporary files of a save: the ones a killed process left behind are
// removed when their directory is next written, those of a live process are
// not, and the one being written goes when a signal ends the process.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "files/HostFiles.h"
#include "files/TemporaryFile.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

using Names = std::vector<std::string>;

// A process id that no process has now.
pid_t DeadProcess() {
  for (pid_t pid = 999999; pid > 2; --pid) {
    if (::kill(pid, 0) != 0 && errno == ESRCH) return pid;
  }
  return 0;
}

TEST(TemporaryFile, LeftoversOfDeadProcessesGoWhenTheDirectoryIsNextWritten) {
  const testing::TempDir scratch(testing::TempDir::Aside);
  const std::string dead = ".WR" + std::to_string(DeadProcess()) + "-3.TMP";
  const std::string mine = ".WR" + std::to_string(::getpid()) + "-90.TMP";
  const std::string init = ".WR1-4.TMP";  // process 1 always runs
  for (const std::string& name : {dead, mine, init, std::string(".WRONG.TMP")}) {
    scratch.Write(name, std::string(1000, 'x'));
  }
  ReplaceFile({scratch.Program(), "WELL1.TXT"}, "\"1/1990\",1,2,3,4\r\n");
  EXPECT_EQ(scratch.Names(), (Names{".WR1-4.TMP", mine, ".WRONG.TMP", "WELL1.TXT"}));
}

// Only "no such process" lets a leftover go: a process of another user
// (EPERM, which root never meets) still runs and may finish its save.
TEST(TemporaryFile, OnlyAProcessKnownToBeGoneLosesItsFile) {
  const testing::TempDir scratch(testing::TempDir::Aside);
  for (const char* name : {".WR4242-1.TMP", ".WR4343-1.TMP", ".WR4444-1.TMP"}) {
    scratch.Write(name, "x");
  }
  RemoveStaleTemporaryFiles(scratch.Host(), [](pid_t pid) {
    return pid == 4242 ? EPERM : pid == 4343 ? ESRCH : 0;
  });
  EXPECT_EQ(scratch.Names(), (Names{".WR4242-1.TMP", ".WR4444-1.TMP"}));
}

TEST(TemporaryFile, ASignalRemovesTheFileBeingWritten) {
  const testing::TempDir scratch(testing::TempDir::Aside);
  {
    TemporaryFile written;
    ASSERT_EQ(written.Create(scratch.Host()), 0);
    EXPECT_EQ(scratch.Names().size(), 1U);
    RemoveTemporaryFileOnSignal();  // what the signal handler does
    EXPECT_TRUE(scratch.Names().empty());
  }
  TemporaryFile placed;
  ASSERT_EQ(placed.Create(scratch.Host()), 0);
  ASSERT_EQ(::rename(placed.Path().c_str(), (scratch.Host() + "KEPT.TXT").c_str()), 0);
  placed.Placed();
  RemoveTemporaryFileOnSignal();
  EXPECT_EQ(scratch.Names(), Names{"KEPT.TXT"}) << "a placed file is no longer temporary";
}

// A signal that ends the process in the middle of a save (Ctrl+C from a
// shell, SIGTERM from a supervisor) leaves no temporary file behind.
TEST(TemporaryFile, NoneIsLeftWhenASignalEndsTheProcess) {
  const testing::TempDir scratch(testing::TempDir::Aside);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RemoveTemporaryFilesWhenEnded();
      TemporaryFile saving;
      if (saving.Create(scratch.Host()) != 0) ::_exit(3);
      ::raise(signal);
      ::_exit(4);  // not reached: the signal ends the process
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
    EXPECT_TRUE(scratch.Names().empty()) << "left behind after signal " << signal;
  }
}

}  // namespace
}  // namespace wellrun
