/*
 * Checks how host error numbers become the program's failure numbers. A table of error numbers,
 * each with whether the file's directory is missing, goes through FailureForHostError.
 * ThrowHostError is then run on files in a scratch directory, and Thrown catches the resulting
 * Failure to compare its number and detail.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "base/Failure.h"
#include "files/HostErrors.h"
#include "support/FailureCodeOf.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

struct ErrorCase {
  int hostError;
  // Passed as FailureForHostError's second argument: the same ENOENT gives 53 with it false and 76
  // with it true.
  bool directoryMissing;
  int failure;
};

TEST(HostErrorsTest, HostErrorsBecomeFailureNumbers) {
  const ErrorCase cases[] = {
      {ENOENT, false, 53}, {ENOENT, true, 76},  {ENOTDIR, false, 76},      {ELOOP, false, 76},
      {EACCES, false, 70}, {EPERM, false, 70},  {EROFS, false, 70},        {ENOSPC, false, 61},
      {EDQUOT, false, 61}, {EFBIG, false, 61},  {ENAMETOOLONG, false, 64}, {EINVAL, false, 64},
      {EISDIR, false, 75}, {EBUSY, false, 75},  {ETXTBSY, false, 75},      {EMFILE, false, 67},
      {ENFILE, false, 67}, {ENOMEM, false, 7},  {EIO, false, 57},          {EXDEV, false, 57},
      {ENXIO, false, 68},  {ENODEV, false, 75},
  };
  for (const ErrorCase& c : cases) {
    EXPECT_EQ(FailureForHostError(c.hostError, c.directoryMissing), c.failure)
        << "errno " << c.hostError << (c.directoryMissing ? " (directory missing)" : "");
  }
}

// A file of a directory, shown as the program shows it.
HostFile FileIn(const std::string& hostDirectory, const std::string& shownDirectory) {
  return {hostDirectory, hostDirectory + "WELL7.TXT", shownDirectory, "WELL7.TXT"};
}

// The failure's number and its detail, for a host error on a file.
std::pair<int, std::string> Thrown(int error, const HostFile& file) {
  try {
    ThrowHostError(error, file);
  } catch (const Failure& failure) {
    return {failure.code, failure.detail};
  }
  // Reached only if ThrowHostError returns without throwing; the zero code then fails every case,
  // since each expects a nonzero number.
  return {0, ""};
}

TEST(HostErrorsTest, MissingEntryIsToldApartByLookingAtTheDirectory) {
  const testing::TempDir scratch{testing::TempDir::Aside};
  scratch.Write("PLAIN.TXT", "");
  const struct {
    int error;
    HostFile file;
    int failure;
    std::string detail;
  } cases[] = {
      {ENOENT, FileIn(scratch.Host(), "WELLS\\"), 53, "WELL7.TXT: no such file"},
      {ENOENT, FileIn("", ""), 53, "WELL7.TXT: no such file"},
      {ENOENT, FileIn(scratch.Host() + "NOWHERE/", "NOWHERE\\"), 76,
       "NOWHERE\\: no such directory"},
      {ENOENT, FileIn(scratch.Host() + "PLAIN.TXT/", "PLAIN.TXT\\"), 76,
       "PLAIN.TXT\\: no such directory"},
      {EACCES, FileIn(scratch.Host() + "NOWHERE/", "NOWHERE\\"), 70,
       "WELL7.TXT: permission denied"},
      {ENOSPC, FileIn("", ""), 61, "WELL7.TXT: the disk is full"},
  };
  for (const auto& c : cases) {
    const auto [failure, detail] = Thrown(c.error, c.file);
    EXPECT_EQ(failure, c.failure) << c.detail;
    EXPECT_EQ(detail, c.detail);
  }
}

}  // namespace
}  // namespace wellrun
