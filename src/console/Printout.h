// One printout on the line printer: the file WELLRUN.PRN in the current
// directory, opened for appending while the printout lasts, 80-column lines
// ended by CR LF, with the same zones and tabs as the screen.
#pragma once

#include <string>
#include <string_view>

#include "console/PrintRules.h"

namespace wellrun {

inline constexpr const char* PrinterFileName = "WELLRUN.PRN";

class Printout : private PrintDevice {
 public:
  // Opens the printer; a printer that cannot be opened is a device fault (25).
  explicit Printout(const std::string& path = PrinterFileName);
  ~Printout() override;
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  void Print(std::string_view text);
  void PrintNumber(float value);
  void Zone();
  void Tab(int column);
  // Sends the line with CR LF; a line that cannot be written is a device
  // fault, or out of paper when the disk is full.
  void EndLine();

 private:
  int Column() const override { return static_cast<int>(line_.size()) + 1; }
  int Width() const override { return 80; }
  void PutChar(std::uint8_t ch) override;
  void NewLine() override;

  int fd_ = -1;
  std::string line_;
};

}  // namespace wellrun
