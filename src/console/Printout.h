// One printout on the line printer: the file WELLRUN.PRN in the current
// directory (or a device or pipe linked under that name), opened for
// appending while the printout lasts, 80-column lines ended by CR LF, with
// the same zones and tabs as the screen. A printout can also go to an open
// descriptor, such as standard output.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "console/PrintRules.h"
#include "files/FileDescriptor.h"

namespace wellrun {

inline constexpr const char* PrinterFileName = "WELLRUN.PRN";

// What a control byte of the printed text (other than the line ends the
// printout writes itself) reaches the printer as, so that text from a well
// file can never drive the printer or a terminal that shows the file.
inline constexpr char PrintedControlByte = '?';

class Printout : private PrintDevice {
 public:
  // Opens the printer without waiting for it: a printer that cannot be
  // opened is a device fault (25), and so is a pipe or device with nobody
  // reading it (the printer is not ready).
  explicit Printout(const std::string& path = PrinterFileName);
  // Prints to a descriptor that stays open after the printout.
  struct ToDescriptor {
    int fd;
  };
  explicit Printout(ToDescriptor descriptor);
  // While the printer takes its time, this is called every tenth of a second
  // (the console's CheckBreak, so that Ctrl+Break always works).
  void WhileWaiting(std::function<void()> check) { whileWaiting_ = std::move(check); }
  ~Printout() override;
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  void Print(std::string_view text);
  void PrintNumber(float value);
  void Zone();
  void Tab(int column);
  // Sends the line with CR LF; a line that cannot be written is a device
  // fault, out of paper when the disk is full, and a device timeout when the
  // printer takes nothing for PrinterTimeoutMs.
  void EndLine();

  static constexpr int PrinterTimeoutMs = 30000;

 private:
  int Column() const override { return static_cast<int>(line_.size()) + 1; }
  int Width() const override { return 80; }
  void PutChar(std::uint8_t ch) override;
  void NewLine() override;

  std::string name_;
  FileDescriptor owned_;  // the printer file this printout opened
  int fd_ = -1;           // where the lines go: that file, or a descriptor given
  std::string line_;
  std::function<void()> whileWaiting_;
};

}  // namespace wellrun
