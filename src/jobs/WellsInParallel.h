// The wells of a job worked on in parallel with the progress bar: each
// well's outcome kept in the order the wells were given, the bar redrawn as
// each ends and taken away before the job says anything.
#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "jobs/ParallelTasks.h"
#include "jobs/ProgressBar.h"

namespace wellrun {

// work(i) for i from 0 to count - 1 on `threads` threads (0: one per core),
// the bar on the descriptor `progressFd`. work must not throw.
template <typename Outcome, typename Work>
std::vector<Outcome> EachWellInParallel(std::size_t count, int threads, int progressFd, Work work) {
  std::vector<Outcome> outcomes(count);
  ProgressBar progress(progressFd, count);
  std::mutex lock;
  std::size_t done = 0;
  // One well needs no count of the cores (a file the system is asked for).
  const int workers = count <= 1 ? 1 : threads > 0 ? threads : DefaultThreadCount();
  RunInParallel(count, workers, [&](std::size_t i) {
    Outcome outcome = work(i);
    const std::lock_guard<std::mutex> guard(lock);
    outcomes[i] = std::move(outcome);
    progress.Show(++done);
  });
  progress.Clear();
  return outcomes;
}

}  // namespace wellrun
