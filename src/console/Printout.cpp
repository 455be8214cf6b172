#include "console/Printout.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "base/Failure.h"
#include "files/WriteAll.h"
#include "formats/NumberText.h"

namespace wellrun {

Printout::Printout(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) throw Failure{FailureCode::DeviceFault};
  line_.reserve(128);
}

Printout::~Printout() {
  if (fd_ >= 0) ::close(fd_);
}

void Printout::Print(std::string_view text) { PrintItem(*this, text); }
void Printout::PrintNumber(float value) { PrintItem(*this, PrintForm(value)); }
void Printout::Zone() { NextZone(*this); }
void Printout::Tab(int column) { TabTo(*this, column); }
void Printout::EndLine() { NewLine(); }

void Printout::PutChar(std::uint8_t ch) {
  if (static_cast<int>(line_.size()) >= Width()) NewLine();
  line_.push_back(static_cast<char>(ch));
}

void Printout::NewLine() {
  line_ += "\r\n";
  if (const int error = WriteAll(fd_, line_.data(), line_.size())) {
    throw Failure{error == ENOSPC ? FailureCode::OutOfPaper : FailureCode::DeviceFault};
  }
  line_.clear();
}

}  // namespace wellrun
