// Fuzz target: the whole program (StartProgram) on the headless console,
// driven by a key stream decoded from the input, in a small world of its own:
// a configuration file and a few well files, laid out afresh for every input
// so that runs are independent.
//
// Input: byte 0 chooses the configuration (adapter 1, 2 or 3; no file; a
// short file; an adapter with no charts); byte 1 is the length n of a well
// file FUZZ.TXT taken from the next n bytes (none when 0); the rest are keys
// (see FuzzKeys.h), at most MaxKeys of them. A run ends on its own when the
// keys run out.
//
// Checked: the run ends only by ending the program (a Failure reaching
// StartProgram's caller, or any other exception, is a finding: every
// failure must end in a recovery); the cursor stays on the screen; and no
// file outside the world changes.
//
// Keeping the program inside the world: the program writes only in the
// current directory (WELLRUN.CNF, WELLRUN.PRN, WELLRUN.PNG) and in the well
// directory WellPath, under 8.3 names that the file layer checks; a typed or
// saved WellPath, though, may name any directory ("\\tmp\\", "..\\"). WellPath
// changes only in the configuration screen and when the configuration file is
// read, and after either the program always waits for a key before it opens
// anything under the new path. So the frontend looks at WellPath whenever the
// program waits for a key and ends the run, like a script running out, when
// the path would lead out of the world (absolute, or with a ".." step). The
// fence check after every input then confirms that nothing outside changed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzKeys.h"
#include "FuzzWorld.h"
#include "base/Failure.h"
#include "console/Console.h"
#include "headless/HeadlessFrontend.h"
#include "model/ProgramState.h"
#include "shell/StartProgram.h"

namespace {

using namespace wellrun;

constexpr std::size_t MaxKeys = 300;

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "whole program fuzz: %s\n", what);
  std::abort();
}

// The headless frontend, with the well-path guard and a check of the cursor.
class GuardedFrontend : public HeadlessFrontend {
 public:
  explicit GuardedFrontend(const ProgramState& state) : state_(state) {}

  void Present(const Screen& text, const Graphics* graphics) override {
    const Cursor& cursor = text.cursor;
    if (cursor.row < 1 || cursor.row > text.Rows() || cursor.col < 1 ||
        cursor.col > text.Cols() + 1) {
      Fail("the cursor left the screen");
    }
    HeadlessFrontend::Present(text, graphics);
  }

  std::string ReadKey(int timeoutMs) override {
    if (!fuzzing::StaysInside(state_.Configuration.WellPath)) throw ProgramEnd{ScriptEndStatus};
    return HeadlessFrontend::ReadKey(timeoutMs);
  }

 private:
  const ProgramState& state_;
};

std::string MonthlyWell(int records) {
  std::string bytes;
  for (int row = 1; row <= records; ++row) {
    bytes += "\"" + std::to_string((row - 1) % 12 + 1) + "/" +
             std::to_string(1990 + (row - 1) / 12) + "\"," + std::to_string(1000 + row) + "," +
             std::to_string(5000 + 3 * row) + "," + std::to_string(100 + row % 7) + "," +
             std::to_string(row % 11) + "\r\n";
  }
  return bytes;
}

void LayOutWorld(const fuzzing::FuzzWorld& world, std::uint8_t configuration,
                 std::string_view fuzzWell) {
  switch (configuration % 6) {
    case 0: world.Write("WELLRUN.CNF", "\"ACME OIL\",\"WELLS\\\",1\r\n"); break;
    case 1: world.Write("WELLRUN.CNF", "\"ACME OIL\",\"WELLS\\\",2\r\n"); break;
    case 2: world.Write("WELLRUN.CNF", "\"ACME OIL\",\"WELLS\\\",3\r\n"); break;
    case 3: break;  // no configuration: the start-up recovery
    case 4: world.Write("WELLRUN.CNF", "\"ACME OIL\",\"WELLS\\\"\r\n"); break;
    default: world.Write("WELLRUN.CNF", "\"ACME OIL\",\"WELLS\\\",7\r\n"); break;
  }
  world.MakeDirectory("WELLS");
  world.Write("WELLS/SAMPLE.TXT",
              "\"1/01/1988\",2500,15000,300,20\r\n\"2/1988\",2450,14800,290,25\r\n");
  world.Write("WELLS/MONTHLY.TXT", MonthlyWell(30));
  world.Write("WELLS/DAILY.TXT",
              "\"12/28/1989\",3100,0,0,0\r\n\"12/29/1989\",3050,900,45,2\r\n"
              "\"12/30/1989\",3000,950,0,3\r\n\"12/31/1989\",2990,1e6,50,0\r\n"
              "\"1/01/1990\",-5,1000,60,4\r\n");
  // Written last, so that it comes first in the picker on file systems that
  // list the newest entry first.
  if (!fuzzWell.empty()) world.Write("WELLS/FUZZ.TXT", fuzzWell);
}

fuzzing::FuzzWorld* world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  world = new fuzzing::FuzzWorld;
  std::atexit([] { delete world; });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t wellSize = std::min<std::size_t>(data[1], size - 2);
  const std::string_view fuzzWell(reinterpret_cast<const char*>(data) + 2, wellSize);
  const std::span<const std::uint8_t> keyBytes(data + 2 + wellSize, size - 2 - wellSize);
  // The run happens in the world; a finding aborts in there, so the fuzzer's
  // own paths (artifacts, corpus) must be absolute, as fuzz/run.sh gives them.
  world->Enter();
  LayOutWorld(*world, data[0], fuzzWell);

  auto state = std::make_unique<ProgramState>();
  GuardedFrontend frontend(*state);
  frontend.keepFrames = false;
  for (const std::string& key : fuzzing::DecodeKeys(keyBytes, MaxKeys)) frontend.Key(key);
  Console console(frontend);
  console.SetDateText("12-12-2026");
  try {
    StartProgram(console, *state);
  } catch (const ProgramEnd&) {
  } catch (const Failure& failure) {
    std::fprintf(stderr, "failure %d escaped the recoveries\n", failure.code);
    Fail("a failure ended the program");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    Fail("an exception ended the program");
  } catch (...) {
    Fail("an unknown exception ended the program");
  }
  if (!world->FenceIntact()) Fail("a file outside the world changed");
  world->Leave();
  return 0;
}
