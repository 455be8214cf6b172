// A save killed part-way leaves no torn file: the program runs in a child
// process that is killed at every step of its file changes in turn, or at
// many moments of a loop of saves, and each file is then found exactly as it
// was before the save or exactly as it is after it, once the program has
// looked at the directory again (an append made in place is rolled back from
// its journal when the well is next loaded or changed).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "files/AppendJournal.h"
#include "files/FileSteps.h"
#include "files/HostFiles.h"
#include "model/ConfigurationFile.h"
#include "model/ProgramState.h"
#include "support/MenuStart.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

// The visible files of the current directory with their contents. The
// temporary files of a killed save start with a dot and are never listed or
// read by the program; they are collected apart.
using Files = std::map<std::string, std::string>;

struct DirectoryState {
  Files files;
  std::vector<std::string> hidden;
};

DirectoryState CurrentDirectory() {
  DirectoryState state;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with('.')) {
      state.hidden.push_back(name);
    } else {
      state.files[name] = ReadFileBytes(entry.path());
    }
  }
  return state;
}

void ClearCurrentDirectory() {
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    std::filesystem::remove_all(entry.path());
  }
}

void LayDown(const Files& files) {
  for (const auto& [name, content] : files) WriteFileBytes(name, content);
}

// The child stops itself with SIGKILL when the file layer reaches this step
// (counted from 1 over the whole run); 0 lets it run to its end.
int killAtStep = 0;
int stepsReached = 0;

void KillAtChosenStep(FileStep) {
  if (++stepsReached == killAtStep) ::raise(SIGKILL);
}

enum class Outcome { Killed, Finished, Failed };

Outcome RunInChild(const std::function<int()>& body, int step) {
  const pid_t pid = ::fork();
  if (pid < 0) return Outcome::Failed;
  if (pid == 0) {
    killAtStep = step;
    stepsReached = 0;
    SetFileStepHook(&KillAtChosenStep);
    int status = 3;
    try {
      status = body();
    } catch (...) {
    }
    ::_exit(status);  // no destructors: the parent owns the directory
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return Outcome::Failed;
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Outcome::Killed;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Outcome::Finished;
  return Outcome::Failed;
}

// One whole program run that saves, and the states its directory passes
// through, in order: before, each file change, after.
struct SavingRun {
  std::string name;
  Files before;
  std::function<void(HeadlessFrontend&)> keys;
  std::vector<Files> laterStates;
};

std::vector<SavingRun> SavingRuns() {
  const std::string configuration = ConfigurationLine("ACME", "", 3);
  const std::string newConfiguration = ConfigurationLine("NEW NAME", "", 3);
  const std::string typedRows = "\"3/1988\",2400,14000,270,30\r\n\"4/1988\",2300,13000,250,35\r\n";
  const std::string firstRecord = "\"1/01/1990\",1,2,3,4\r\n";
  const std::string secondRecord = "\"2/1990\",5,6,7,8\r\n";
  return {
      {"configuration saved from the first screen",
       {{"WELLRUN.CNF", configuration}},
       [](HeadlessFrontend& keys) {
         for (const char* line : {"Y", "NEW NAME", "", "", "S"}) keys.TypeLine(line);
         keys.Type("7");
       },
       {{{"WELLRUN.CNF", newConfiguration}}}},
      {"rows appended to a loaded well",
       {{"WELLRUN.CNF", configuration}, {"WELL1.TXT", std::string(SampleWell)}},
       [](HeadlessFrontend& keys) {
         keys.TypeLine("N");
         keys.Type("1");
         keys.Key(Keys::Enter);
         keys.Type("4");
         for (const char* line : {"A", "M", "2400", "14000", "270", "30", "", "2300", "13000",
                                  "250", "35", "E", "Y", "Y"}) {
           keys.TypeLine(line);
         }
         keys.Type("7");
       },
       {{{"WELLRUN.CNF", configuration}, {"WELL1.TXT", std::string(SampleWell) + typedRows}}}},
      // The backup, the new well and one more row saved at once: three files
      // changed one after the other.
      {"new well over an existing one, with its backup and one more row",
       {{"WELLRUN.CNF", configuration},
        {"WELL1.TXT", std::string(SampleWell)},
        {"WELL1.BAK", "an older backup\r\n"}},
       [](HeadlessFrontend& keys) {
         keys.TypeLine("N");
         keys.Type("5");
         for (const char* line : {"well1", "1/01/1990", "1", "2", "3", "4", "C", "A", "M", "5", "6",
                                  "7", "8", "E", "Y", "N"}) {
           keys.TypeLine(line);
         }
         keys.Type("7");
       },
       // The older backup holds another history, so it stays, and this one
       // is kept in the next generation.
       {{{"WELLRUN.CNF", configuration},
         {"WELL1.TXT", std::string(SampleWell)},
         {"WELL1.BAK", "an older backup\r\n"},
         {"WELL1.BK1", std::string(SampleWell)}},
        {{"WELLRUN.CNF", configuration},
         {"WELL1.TXT", firstRecord},
         {"WELL1.BAK", "an older backup\r\n"},
         {"WELL1.BK1", std::string(SampleWell)}},
        {{"WELLRUN.CNF", configuration},
         {"WELL1.TXT", firstRecord + secondRecord},
         {"WELL1.BAK", "an older backup\r\n"},
         {"WELL1.BK1", std::string(SampleWell)}}}},
  };
}

// The run is killed at its first file step, then its second, and so on
// until it finishes. Every kill leaves the directory in one of the states
// of the run, never going back; every state shows up; only hidden temporary
// files are left over.
TEST(KilledSave, EveryStepLeavesTheFilesAsBeforeOrAsAfter) {
  for (const SavingRun& saving : SavingRuns()) {
    SCOPED_TRACE(saving.name);
    std::vector<Files> states = {saving.before};
    states.insert(states.end(), saving.laterStates.begin(), saving.laterStates.end());

    Scenario run;
    saving.keys(run.keys);
    std::set<std::size_t> seen;
    std::size_t lastState = 0;
    bool finished = false;
    for (int step = 1; step <= 40 && !finished; ++step) {
      SCOPED_TRACE("killed at file step " + std::to_string(step));
      ClearCurrentDirectory();
      LayDown(saving.before);
      const Outcome outcome = RunInChild([&run] { return run.Run(); }, step);
      ASSERT_NE(outcome, Outcome::Failed);
      finished = outcome == Outcome::Finished;
      RecoverInterruptedAppends("");  // what the next load does first

      const DirectoryState now = CurrentDirectory();
      std::size_t state = 0;
      while (state < states.size() && states[state] != now.files) ++state;
      ASSERT_LT(state, states.size()) << "a state the run never means to leave";
      EXPECT_GE(state, lastState) << "the files went back to an earlier state";
      lastState = state;
      seen.insert(state);
      for (const std::string& name : now.hidden) EXPECT_TRUE(name.starts_with(".WR")) << name;
      if (finished) {
        EXPECT_EQ(state, states.size() - 1) << "a finished run leaves the final state";
        EXPECT_TRUE(now.hidden.empty()) << "a finished run leaves no temporary file";
      }
    }
    EXPECT_TRUE(finished) << "the run never got to its end";
    EXPECT_EQ(seen.size(), states.size()) << "some state was never reached";
  }
}

// Saves repeated in a loop and killed after a growing delay, so that kills
// also fall inside the host's writes. A long append (the 1999 rows that fill
// a well, many pages) is what a write in place used to leave half-done.
struct LoopedSave {
  std::string name;
  std::string before;
  std::function<void(int round)> save;
  // Whether the file's content is one the loop can leave (before included).
  std::function<bool(const std::string&)> whole;
};

TEST(KilledSave, KilledAtAnyMomentTheFileIsWhole) {
  const std::string base(SampleWell);
  std::string block;
  for (int row = 3; row <= MaxRows; ++row) {
    block += "\"1/" + std::to_string(row % 28 + 1) + "/1990\",2400,14000,270," +
             std::to_string(row) + "\r\n";
  }
  const std::string first = ConfigurationLine("FIRST COMPANY", "", 1);
  const std::string second = ConfigurationLine("SECOND COMPANY NAME", "WELLS\\", 3);
  const LoopedSave saves[] = {
      {"WELL1.TXT", base, [&block](int) { AppendRecords("", "WELL1.TXT", block); },
       [&](const std::string& well) {
         if (!well.starts_with(base)) return false;
         if ((well.size() - base.size()) % block.size() != 0) return false;
         for (std::size_t at = base.size(); at < well.size(); at += block.size()) {
           if (well.compare(at, block.size(), block) != 0) return false;
         }
         return true;
       }},
      {"WELLRUN.CNF", first,
       [](int round) {
         ProgramState state;
         state.Configuration.CompanyName = round % 2 == 0 ? "SECOND COMPANY NAME" : "FIRST COMPANY";
         state.Configuration.WellPath = round % 2 == 0 ? "WELLS\\" : "";
         state.Configuration.GraphicsCard = round % 2 == 0 ? 3.0F : 1.0F;
         SaveConfiguration(state);
       },
       [&](const std::string& line) { return line == first || line == second; }},
  };

  const TempDir dir;
  for (const LoopedSave& looped : saves) {
    SCOPED_TRACE(looped.name);
    for (int kill = 0; kill < 80; ++kill) {
      const auto delay = std::chrono::microseconds(100 + 150 * kill);
      SCOPED_TRACE("killed after " + std::to_string(delay.count()) + " microseconds");
      ClearCurrentDirectory();
      WriteFileBytes(looped.name, looped.before);
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        try {
          for (int round = 0;; ++round) looped.save(round);
        } catch (...) {
          ::_exit(3);
        }
      }
      std::this_thread::sleep_for(delay);
      ::kill(pid, SIGKILL);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, 0), pid);
      ASSERT_TRUE(WIFSIGNALED(status)) << "the loop of saves stopped by itself";
      RecoverInterruptedAppends("");
      const std::string content = ReadFileBytes(looped.name);
      ASSERT_TRUE(looped.whole(content)) << "a torn file of " << content.size() << " bytes";
    }
  }
}

}  // namespace
}  // namespace wellrun::testing
