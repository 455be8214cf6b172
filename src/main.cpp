// WELLRUN: without arguments, picks the terminal frontend, runs the
// interactive program on it and turns the end of the run into the process's
// exit status, with the terminal restored on every way out. With arguments,
// runs a command-line job, which never starts the terminal frontend.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "base/EscapedText.h"
#include "base/Failure.h"
#include "base/FailureText.h"
#include "console/Console.h"
#include "files/TemporaryFile.h"
#include "jobs/Jobs.h"
#include "model/ProgramState.h"
#include "shell/StartProgram.h"
#include "terminal/TerminalFrontend.h"

namespace {

int RunInteractive() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "wellrun: needs a terminal to run in\n");
    return 1;
  }
  std::unique_ptr<wellrun::TerminalFrontend> terminal;
  try {
    terminal = std::make_unique<wellrun::TerminalFrontend>();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wellrun: %s\n", error.what());
    return 1;
  }
  wellrun::Console console(*terminal);
  auto state = std::make_unique<wellrun::ProgramState>();
  int status = 0;
  try {
    wellrun::StartProgram(console, *state);
  } catch (const wellrun::ProgramEnd& end) {
    status = end.status;
  } catch (const wellrun::Failure& failure) {
    // A failure outside both recoveries: the terminal is put back first.
    terminal->Close(false);
    std::fprintf(stderr, "wellrun: %s\n",
                 wellrun::EscapedText(wellrun::FailureText(failure)).c_str());
    return 1;
  } catch (const std::exception& error) {
    terminal->Close(false);
    std::fprintf(stderr, "wellrun: %s\n", error.what());
    return 1;
  }
  // A run that ended without clearing the screen (Esc in the picker,
  // Ctrl+Break) leaves its last screen readable in the terminal.
  terminal->Close(!console.Text().ShowsNoText());
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc <= 1) return RunInteractive();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // A job stopped by Ctrl+C or SIGTERM leaves no half-written file behind.
  wellrun::RemoveTemporaryFilesWhenEnded();
  try {
    const wellrun::JobStreams streams;
    return wellrun::FinishResults(streams, wellrun::RunJob(arguments, streams));
  } catch (const wellrun::Failure& failure) {
    std::fprintf(stderr, "wellrun: %s\n",
                 wellrun::EscapedText(wellrun::FailureText(failure)).c_str());
    return wellrun::JobStatus::Failed;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wellrun: %s\n", error.what());
    return wellrun::JobStatus::Failed;
  }
}
