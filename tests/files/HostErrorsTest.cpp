#include <gtest/gtest.h>

#include <cerrno>

#include "files/HostErrors.h"
#include "support/FailureCodeOf.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

struct ErrorCase {
  int hostError;
  bool directoryMissing;
  int failure;
};

TEST(HostErrorsTest, HostErrorsBecomeFailureNumbers) {
  const ErrorCase cases[] = {
      {ENOENT, false, 53}, {ENOENT, true, 76}, {ENOTDIR, false, 76},      {ELOOP, false, 76},
      {EACCES, false, 70}, {EPERM, false, 70}, {EROFS, false, 70},        {ENOSPC, false, 61},
      {EDQUOT, false, 61}, {EFBIG, false, 61}, {ENAMETOOLONG, false, 64}, {EINVAL, false, 64},
      {EISDIR, false, 75}, {EBUSY, false, 75}, {ETXTBSY, false, 75},      {EMFILE, false, 67},
      {ENFILE, false, 67}, {ENOMEM, false, 7}, {EIO, false, 57},          {EXDEV, false, 57},
      {ENXIO, false, 57},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(FailureForHostError(c.hostError, c.directoryMissing), c.failure)
        << "errno " << c.hostError << (c.directoryMissing ? " (directory missing)" : "");
  }
}

TEST(HostErrorsTest, MissingEntryIsToldApartByLookingAtTheDirectory) {
  const testing::TempDir scratch{testing::TempDir::Aside};
  scratch.Write("PLAIN.TXT", "");
  EXPECT_EQ(testing::FailureCodeOf([&] { ThrowHostError(ENOENT, scratch.Host()); }), 53);
  EXPECT_EQ(testing::FailureCodeOf([&] { ThrowHostError(ENOENT, ""); }), 53);
  EXPECT_EQ(testing::FailureCodeOf([&] { ThrowHostError(ENOENT, scratch.Host() + "NOWHERE/"); }),
            76);
  EXPECT_EQ(testing::FailureCodeOf([&] { ThrowHostError(ENOENT, scratch.Host() + "PLAIN.TXT/"); }),
            76);
  EXPECT_EQ(testing::FailureCodeOf([&] { ThrowHostError(EACCES, scratch.Host() + "NOWHERE/"); }),
            70);
}

}  // namespace
}  // namespace wellrun
