/*
 * Opens a pseudo-terminal pair with a given window size and hands its slave side out as two stdio
 * streams on their own descriptors. The test drives the master side: Drain collects output until
 * it goes quiet, Type writes keys, and Resize changes the size and raises SIGWINCH in this
 * process. The descriptors and streams live exactly as long as the object.
 */
#include "terminal/PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <stdexcept>

namespace wellrun {

PseudoTerminal::PseudoTerminal(int cols, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  // openpty sets the window size that the frontend reads from the slave.
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  // Non-blocking, so a read in Drain returns instead of waiting once the data runs out.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  // Each stream gets a duplicate descriptor, so closing it leaves slave_ open for SlaveFd.
  out_ = fdopen(dup(slave_), "w");
  in_ = fdopen(dup(slave_), "r");
}

PseudoTerminal::~PseudoTerminal() {
  // The streams close first, flushing out_, while the master can still take its bytes.
  if (out_) std::fclose(out_);
  if (in_) std::fclose(in_);
  close(slave_);
  close(master_);
}

std::string PseudoTerminal::Drain(int firstMs) {
  std::string bytes;
  int wait = firstMs;
  for (;;) {
    pollfd p{master_, POLLIN, 0};
    // Draining ends on a timeout or poll error, or when the master is not readable.
    if (poll(&p, 1, wait) <= 0 || (p.revents & POLLIN) == 0) break;
    char buffer[4096];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    // After the first chunk the wait drops to 50 ms: output has begun, and a quiet spell that long
    // ends it.
    wait = 50;
  }
  return bytes;
}

void PseudoTerminal::Type(std::string_view bytes) {
  const ssize_t n = write(master_, bytes.data(), bytes.size());
  // A partial write throws rather than typing half a key sequence.
  if (n != static_cast<ssize_t>(bytes.size())) throw std::runtime_error("typing failed");
}

void PseudoTerminal::Resize(int cols, int rows) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
  // raise signals this process, where the frontend under test runs.
  raise(SIGWINCH);
}

}  // namespace wellrun
