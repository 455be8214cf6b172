#include "console/Printout.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "base/Failure.h"
#include "files/HostErrors.h"
#include "formats/NumberText.h"

namespace wellrun {

namespace {

constexpr int WaitSliceMs = 100;

// Writes all bytes to a printer opened without waiting: when it takes no
// more for now (a pipe whose reader is busy), waits for it, up to the
// printer's timeout. The errno of a write that cannot go on, ETIMEDOUT when
// the printer took nothing in time, 0 when everything was written.
int WriteToPrinter(int fd, std::string_view bytes, const std::function<void()>& whileWaiting) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written == 0) return ENOSPC;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return errno;
    // Waits a tenth of a second at a time, so a break is seen at once.
    int waited = 0;
    for (int slept = 0; waited == 0 && slept < Printout::PrinterTimeoutMs; slept += WaitSliceMs) {
      if (whileWaiting) whileWaiting();
      pollfd ready{fd, POLLOUT, 0};
      waited = ::poll(&ready, 1, WaitSliceMs);
      if (waited < 0 && errno == EINTR) waited = 0;
    }
    if (waited == 0) return ETIMEDOUT;
    if (waited < 0) return errno;
  }
  return 0;
}

}  // namespace

Printout::Printout(const std::string& path)
    : name_(path),
      owned_(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644)),
      fd_(owned_.Get()) {
  if (!owned_.IsOpen()) {
    const int error = errno;
    throw Failure{FailureCode::DeviceFault,
                  name_ + (error == ENXIO
                               ? ": the printer is not ready (nothing reads from it)"
                               : ": the printer cannot be opened (" + HostErrorWords(error) + ")")};
  }
  line_.reserve(128);
}

Printout::Printout(ToDescriptor descriptor) : name_("standard output"), fd_(descriptor.fd) {
  line_.reserve(128);
}

Printout::~Printout() = default;

void Printout::Print(std::string_view text) { PrintItem(*this, text); }
void Printout::PrintNumber(float value) { PrintItem(*this, PrintForm(value)); }
void Printout::Zone() { NextZone(*this); }
void Printout::Tab(int column) { TabTo(*this, column); }
void Printout::EndLine() { NewLine(); }

void Printout::PutChar(std::uint8_t ch) {
  if (static_cast<int>(line_.size()) >= Width()) NewLine();
  const bool control = ch < 32 || ch == 127;
  line_.push_back(control ? PrintedControlByte : static_cast<char>(ch));
}

void Printout::NewLine() {
  line_ += "\r\n";
  if (const int error = WriteToPrinter(fd_, line_, whileWaiting_)) {
    if (error == ENOSPC) throw Failure{FailureCode::OutOfPaper, name_ + ": the disk is full"};
    if (error == ETIMEDOUT) {
      throw Failure{FailureCode::DeviceTimeout,
                    name_ + ": the printer took nothing for 30 seconds"};
    }
    throw Failure{FailureCode::DeviceFault,
                  name_ + ": the printer failed (" + HostErrorWords(error) + ")"};
  }
  line_.clear();
}

}  // namespace wellrun
