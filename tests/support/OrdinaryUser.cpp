#include "support/OrdinaryUser.h"

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace wellrun::testing {

namespace {

constexpr int ChildFailed = 255;

// Gives up root for good: supplementary groups, then the group, then the user.
bool BecomeNobody() {
  uid_t uid = 65534;
  gid_t gid = 65534;
  if (const passwd* nobody = ::getpwnam("nobody")) {
    uid = nobody->pw_uid;
    gid = nobody->pw_gid;
  }
  return ::setgroups(0, nullptr) == 0 && ::setgid(gid) == 0 && ::setuid(uid) == 0 &&
         ::setuid(0) != 0;  // and root cannot be had back
}

}  // namespace

int AsOrdinaryUser(const std::function<int()>& operation) {
  std::fflush(nullptr);  // nothing buffered is written twice
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    int result = ChildFailed;
    if (::geteuid() != 0 || BecomeNobody()) {
      try {
        result = operation();
      } catch (...) {
        result = ChildFailed;
      }
    }
    std::fflush(nullptr);
    ::_exit(result >= 0 && result < ChildFailed ? result : ChildFailed);
  }
  int status = 0;
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) == ChildFailed) return -1;
  return WEXITSTATUS(status);
}

}  // namespace wellrun::testing
