// A pseudo-terminal for running the terminal frontend in a test: the
// frontend writes to and reads from the slave side, the test reads what was
// written and types keys on the master side. It can also play a terminal
// that answers questions, so that no test depends on the terminal the tests
// happen to run in.
#pragma once

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace wellrun {

class PseudoTerminal {
 public:
  // cols x rows cells; the window's pixel size as the kernel reports it (0: not known).
  PseudoTerminal(int cols, int rows, int pixelWidth = 0, int pixelHeight = 0);
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // The slave side as the frontend's output and input.
  std::FILE* Out() const { return out_; }
  std::FILE* In() const { return in_; }
  int SlaveFd() const { return slave_; }

  // Everything written to the terminal since the last call: waits up to
  // firstMs for output to begin, then until none has come for 50 ms.
  std::string Drain(int firstMs = 300);
  // Keys the user types.
  void Type(std::string_view bytes);
  // Once the program has written the question, the terminal types the answer
  // in these pieces, pausing pauseMs before each, as a real terminal's
  // answer may arrive split across reads.
  void AnswerOnce(std::string question, std::vector<std::string> pieces, int pauseMs = 2);
  // A new window size, announced with SIGWINCH as the kernel would for the
  // terminal's foreground process.
  void Resize(int cols, int rows);

 private:
  void ReadOutput();

  int master_ = -1;
  int slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;

  // Output is read all the time, so that a large picture never blocks its writer.
  std::thread reader_;
  std::mutex mutex_;
  std::condition_variable arrived_;
  bool stop_ = false;
  std::string unread_;
  std::size_t total_ = 0;

  struct Answer {
    std::string question;
    std::vector<std::string> pieces;
    int pauseMs;
    std::string heard;  // output since the answer was set up
  };
  std::vector<Answer> answers_;
};

}  // namespace wellrun
