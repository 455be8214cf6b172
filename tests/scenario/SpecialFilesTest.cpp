// Special files under the program's names: a named pipe or a link to an
// endless device as the configuration, a well, the name of a new well or the
// printer. None may block the program or read for ever: each is refused
// with its reason, and the program goes on. An alarm ends the test program
// should any of them hang.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "support/KeyScript.h"
#include "support/MenuStart.h"
#include "support/RecoveryMessage.h"
#include "support/Scenario.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

struct SpecialCase {
  const char* name;
  std::function<void()> layDown;
  KeyScript keys;
  RecoveryMessage message;
  std::string detail;
};

void Pipe(const char* name) { ASSERT_EQ(::mkfifo(name, 0644), 0); }

TEST(SpecialFiles, AreRefusedWithoutWaiting) {
  const SpecialCase cases[] = {
      {"the configuration a named pipe",
       [] { Pipe("WELLRUN.CNF"); },
       {"[x]", "N", "[7]"},
       RecoveryMessage::ConfigurationNotFound,
       "WELLRUN.CNF: a named pipe, not a file of readings (failure 75)"},
      {"the configuration a link to /dev/zero",
       [] { std::filesystem::create_symlink("/dev/zero", "WELLRUN.CNF"); },
       {"[x]", "N", "[7]"},
       RecoveryMessage::ConfigurationNotFound,
       "WELLRUN.CNF: a device, not a file of readings (failure 75)"},
      {"a new well under a pipe's name",
       [] {
         SaveConfiguration();
         Pipe("PIPE.TXT");
       },
       {"N", "[5]", "pipe", "[x7]"},
       RecoveryMessage::Error,
       "PIPE.TXT: a named pipe, not a file of readings (failure 75)"},
      {"a printer that nobody reads",
       [] {
         SaveConfiguration();
         WriteFileBytes("WELL1.TXT", SampleWell);
         Pipe("WELLRUN.PRN");
       },
       {"N", "[1]", "<Enter>", "[2P]", "[x7]"},
       RecoveryMessage::Error,
       "WELLRUN.PRN: the printer is not ready (nothing reads from it) (failure 25)"},
  };
  ::alarm(60);
  for (const SpecialCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario run;
    c.layDown();
    Queue(run.keys, c.keys);
    EXPECT_EQ(run.Run(), 0);
    EXPECT_TRUE(ShowedRecoveryMessage(run, c.message));
    const Screen* shown = run.LastFrameWith(c.detail);
    ASSERT_NE(shown, nullptr) << "no screen says: " << c.detail;
    EXPECT_EQ(RowTrimmed(*shown, 11), c.detail);
  }
  ::alarm(0);
}

// A printer that opens but takes nothing more (a spooler that hangs): the
// program waits for it, but Ctrl+Break ends the run at once as anywhere.
TEST(SpecialFiles, CtrlBreakWorksWhileThePrinterWaits) {
  Scenario run;
  SaveConfiguration();
  WriteFileBytes("WELL1.TXT", GeneratedWell(2001));  // a listing larger than a pipe holds
  Pipe("WELLRUN.PRN");
  std::thread reader([] {
    const int fd = ::open("WELLRUN.PRN", O_RDONLY);  // opened, never read
    ::sleep(1);
    ::close(fd);
  });
  ::usleep(100000);  // the reader is there before the printout opens the pipe
  Queue(run.keys, {"N", "[1]", "<Enter>", "[2P]", "<Break>"});
  const auto began = std::chrono::steady_clock::now();
  EXPECT_EQ(run.Run(), 130);
  EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(900));
  EXPECT_NE(run.LastFrameWith("*Break*"), nullptr);
  reader.join();
}

}  // namespace
}  // namespace wellrun::testing
