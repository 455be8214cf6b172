// Independent pieces of work spread over worker threads: each thread takes
// the next piece as soon as it is free, so a slow piece holds up no other.
#pragma once

#include <cstddef>
#include <functional>

namespace wellrun {

// Runs task(0) to task(count - 1), each once, on at most `threads` threads
// (on the calling thread alone when one is enough), and returns when all have
// ended. A task must not throw; tasks share nothing unless they lock it.
void RunInParallel(std::size_t count, int threads, const std::function<void(std::size_t)>& task);

// The threads to use when nobody says: one per core.
int DefaultThreadCount();

}  // namespace wellrun
