/*
 * Redraws the bar in place only on a terminal: each Show erases the line and writes the whole bar
 * again, and Clear erases it once and turns all later drawing off.
 */
#include "jobs/ProgressBar.h"

#include <unistd.h>

#include "jobs/JobStreams.h"

namespace wellrun {

namespace {

constexpr std::size_t BarWidth = 40;
// Erases the terminal line the cursor stands on and goes to its start.
constexpr std::string_view EraseLine = "\r\x1b[K";

}  // namespace

ProgressBar::ProgressBar(int fd, std::size_t total)
    : fd_(fd), total_(total), shown_(::isatty(fd) == 1) {}

std::string ProgressBar::Text(std::size_t done, std::size_t total) {
  // A total of 0 draws a full bar; 25 done of 100 fills 10 of the 40 marks.
  const std::size_t filled = total == 0 ? BarWidth : done * BarWidth / total;
  std::string bar(filled, '#');
  bar.resize(BarWidth, '-');
  return "[" + bar + "] " + std::to_string(done) + "/" + std::to_string(total);
}

void ProgressBar::Show(std::size_t done) {
  done_ = done;
  if (!shown_) return;
  std::string line(EraseLine);
  line += Text(done, total_);
  WriteText(fd_, line);
  drawn_ = true;
}

void ProgressBar::Clear() {
  if (drawn_) WriteText(fd_, EraseLine);
  drawn_ = false;
  shown_ = false;
}

}  // namespace wellrun
