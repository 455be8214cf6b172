/*
 * Opens a pseudo-terminal pair of a given size; the slave side is wrapped in FILE streams for the
 * code under test, and a background thread reads the master side. ReadOutput appends the output to
 * unread_, counts it in total_ and checks the pending answers. Drain waits for output and takes
 * it, Type writes keys, and AnswerOnce registers a reply that is typed once its question appears.
 * mutex_ guards unread_, total_, answers_ and stop_, and arrived_ wakes Drain on new output.
 */
#include "support/PseudoTerminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace wellrun {

PseudoTerminal::PseudoTerminal(int cols, int rows, int pixelWidth, int pixelHeight) {
  winsize size{};
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_xpixel = static_cast<unsigned short>(pixelWidth);
  size.ws_ypixel = static_cast<unsigned short>(pixelHeight);
  if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
    throw std::runtime_error("openpty failed");
  }
  // A nonblocking master lets a read after poll return instead of hanging.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  // The streams wrap duplicates, so closing them leaves slave_ for its own close.
  out_ = fdopen(dup(slave_), "w");
  in_ = fdopen(dup(slave_), "r");
  reader_ = std::thread([this] { ReadOutput(); });
}

PseudoTerminal::~PseudoTerminal() {
  {
    std::lock_guard lock(mutex_);
    // The reader sees stop_ within one 10 ms poll and is joined before the descriptors it reads
    // are closed.
    stop_ = true;
  }
  reader_.join();
  if (out_) std::fclose(out_);
  if (in_) std::fclose(in_);
  close(slave_);
  close(master_);
}

void PseudoTerminal::ReadOutput() {
  for (;;) {
    {
      std::lock_guard lock(mutex_);
      if (stop_) return;
    }
    pollfd p{master_, POLLIN, 0};
    // The 10 ms timeout sets how often stop_ is checked.
    if (poll(&p, 1, 10) <= 0 || (p.revents & POLLIN) == 0) continue;
    char buffer[8192];
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) continue;
    const std::string_view bytes(buffer, static_cast<std::size_t>(n));
    std::vector<Answer> due;
    {
      std::lock_guard lock(mutex_);
      unread_.append(bytes);
      total_ += bytes.size();
      for (auto answer = answers_.begin(); answer != answers_.end();) {
        // heard builds up across reads, so a question split over two reads is still found.
        answer->heard.append(bytes);
        if (answer->heard.find(answer->question) != std::string::npos) {
          due.push_back(std::move(*answer));
          answer = answers_.erase(answer);
        } else {
          ++answer;
        }
      }
    }
    arrived_.notify_all();
    // Answers are typed outside the lock, so their pauses never hold up Drain or AnswerOnce.
    for (const Answer& answer : due) {
      for (const std::string& piece : answer.pieces) {
        std::this_thread::sleep_for(std::chrono::milliseconds(answer.pauseMs));
        Type(piece);
      }
    }
  }
}

std::string PseudoTerminal::Drain(int firstMs) {
  std::unique_lock lock(mutex_);
  // If no bytes come within firstMs, it returns an empty string.
  arrived_.wait_for(lock, std::chrono::milliseconds(firstMs), [this] { return !unread_.empty(); });
  if (!unread_.empty()) {
    // Until nothing more has come for 50 ms.
    for (;;) {
      const std::size_t before = total_;
      // Output arriving every 30 ms keeps it waiting, and a 50 ms gap ends the wait.
      arrived_.wait_for(lock, std::chrono::milliseconds(50), [&] { return total_ != before; });
      if (total_ == before) break;
    }
  }
  std::string bytes;
  bytes.swap(unread_);
  return bytes;
}

void PseudoTerminal::Type(std::string_view bytes) {
  while (!bytes.empty()) {
    // A full master buffer makes write fail on the nonblocking descriptor, which throws.
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n <= 0) throw std::runtime_error("typing failed");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void PseudoTerminal::AnswerOnce(std::string question, std::vector<std::string> pieces,
                                int pauseMs) {
  std::lock_guard lock(mutex_);
  answers_.push_back({std::move(question), std::move(pieces), pauseMs, {}});
}

void PseudoTerminal::Resize(int cols, int rows) {
  winsize size{};
  ioctl(master_, TIOCGWINSZ, &size);
  // The window's pixel size grows with it, cell for cell.
  if (size.ws_col > 0 && size.ws_row > 0) {
    // Pixels per cell are kept, so 800 px over 80 columns resized to 100 columns gives 1000 px.
    size.ws_xpixel = static_cast<unsigned short>(size.ws_xpixel / size.ws_col * cols);
    size.ws_ypixel = static_cast<unsigned short>(size.ws_ypixel / size.ws_row * rows);
  }
  size.ws_col = static_cast<unsigned short>(cols);
  size.ws_row = static_cast<unsigned short>(rows);
  ioctl(master_, TIOCSWINSZ, &size);
  // The signal goes to this process, as a terminal would notify its program of a new size.
  raise(SIGWINCH);
}

}  // namespace wellrun
