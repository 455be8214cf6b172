// A pseudo-terminal for running the terminal frontend in a test: the
// frontend writes to and reads from the slave side, the test reads what was
// written and types keys on the master side.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace wellrun {

class PseudoTerminal {
 public:
  PseudoTerminal(int cols, int rows);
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
  // A new window size, announced with SIGWINCH as the kernel would for the
  // terminal's foreground process.
  void Resize(int cols, int rows);

 private:
  int master_ = -1;
  int slave_ = -1;
  std::FILE* out_ = nullptr;
  std::FILE* in_ = nullptr;
};

}  // namespace wellrun
