/*
 * Runs numbered tasks off a shared atomic counter: each worker, the calling thread included, takes
 * the next index until every index is handed out. The jthreads join when the pool is destroyed, so
 * the call returns after every task has ended.
 */
#include "jobs/ParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace wellrun {

void RunInParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& task) {
  // threads below 1 counts as 1, and there are never more workers than tasks: count 3 with threads
  // 8 gives two new threads plus the caller.
  const auto workers = std::min<std::size_t>(count, static_cast<std::size_t>(std::max(threads, 1)));
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) task(i);
  };
  if (workers <= 1) {
    work();
    return;
  }
  std::vector<std::jthread> pool;
  pool.reserve(workers - 1);
  for (std::size_t n = 1; n < workers; ++n) pool.emplace_back(work);
  work();  // the calling thread is one of the workers
}

int DefaultThreadCount() {
  // hardware_concurrency returns 0 when the count is unknown, and one thread is used then.
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

}  // namespace wellrun
