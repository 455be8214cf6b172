// Mounts for fault tests (a small disk that fills up, a read-only bind
// mount) made in a mount namespace of the test process alone, so that they
// vanish with it whatever happens. Needs root (or the right to mount).
#pragma once

#include <sched.h>
#include <sys/mount.h>

namespace wellrun::testing {

// Enters the private namespace the first time it is asked; false when the
// process may not.
inline bool InPrivateMountNamespace() {
  static const bool entered = ::unshare(CLONE_NEWNS) == 0 &&
                              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return entered;
}

}  // namespace wellrun::testing
