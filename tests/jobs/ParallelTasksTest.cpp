// Work spread over threads: every piece runs once, whatever the number of
// threads; the progress bar's line.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "jobs/ParallelTasks.h"
#include "jobs/ProgressBar.h"

namespace wellrun {
namespace {

TEST(ParallelTasks, EveryPieceRunsOnce) {
  for (const int threads : {1, 2, 7, 300}) {
    SCOPED_TRACE(threads);
    std::vector<std::atomic<int>> runs(250);
    RunInParallel(runs.size(), threads, [&runs](std::size_t i) { ++runs[i]; });
    for (const std::atomic<int>& count : runs) EXPECT_EQ(count.load(), 1);
  }
  RunInParallel(0, 2, [](std::size_t) { ADD_FAILURE() << "no piece to run"; });
}

TEST(ProgressBar, Line) {
  EXPECT_EQ(ProgressBar::Text(0, 200), "[----------------------------------------] 0/200");
  EXPECT_EQ(ProgressBar::Text(50, 200), "[##########------------------------------] 50/200");
  EXPECT_EQ(ProgressBar::Text(200, 200), "[########################################] 200/200");
}

}  // namespace
}  // namespace wellrun
