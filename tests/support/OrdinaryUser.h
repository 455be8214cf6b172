// Runs part of a test as an ordinary user, so that file permissions bind it
// even when the tests run as root (as CI does): in a forked child that, when
// root, first gives up root for the user "nobody" (or uid and gid 65534 where
// there is no such user). The files the child works on must be open to that
// user: a directory it looks into needs read and search permission for
// others (0555 for one it may not write in).
#pragma once

#include <functional>

namespace wellrun::testing {

// What the operation returned (0 to 254), or -1 when the child could not
// give up root or ended in another way (an exception, a signal).
int AsOrdinaryUser(const std::function<int()>& operation);

}  // namespace wellrun::testing
