// A progress bar on a terminal: one line on the error stream, redrawn in
// place as pieces of work end, and taken away when the work is done, before
// any message is written. Not shown at all when the stream is no terminal.
#pragma once

#include <cstddef>
#include <string>

namespace wellrun {

class ProgressBar {
 public:
  // Shown only when fd is a terminal.
  ProgressBar(int fd, std::size_t total);
  ProgressBar(const ProgressBar&) = delete;
  ProgressBar& operator=(const ProgressBar&) = delete;

  // The bar for `done` of the total pieces.
  void Show(std::size_t done);
  // Takes the bar away for good.
  void Clear();

  // The bar's line for `done` of `total`, without the carriage return that
  // puts it in place: "[########------------]  40/100".
  static std::string Text(std::size_t done, std::size_t total);

 private:
  int fd_;
  std::size_t total_;
  std::size_t done_ = 0;
  bool shown_;
  bool drawn_ = false;
};

}  // namespace wellrun
