// What a job writes reaches its reader whole or is reported as not done, and
// no byte from outside (a file's contents, a file's name) reaches the
// terminal of the person reading the messages as a control.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/JobRun.h"
#include "support/WellFixtures.h"

namespace wellrun::testing {
namespace {

// Results written to a device that takes nothing (a full disk) are a failure
// of the job: status 1 and the reason, never "done".
TEST(JobOutput, AFullDiskIsAFailureOfTheJob) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", GeneratedWell(36));
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"list", "--csv", "WELL1.TXT"}, "wellrun: standard output: the disk is full (failure 61)\n"},
      {{"list", "--date", "12-12-2026", "WELL1.TXT"},
       "wellrun: standard output: the disk is full (failure 27)\n"},
      {{"fit", "--csv", "WELL1.TXT"}, "wellrun: standard output: the disk is full (failure 61)\n"},
      {{"fit", "--json", "WELL1.TXT"}, "wellrun: standard output: the disk is full (failure 61)\n"},
      {{"--help"}, "wellrun: standard output: the disk is full (failure 61)\n"},
      {{"help", "chart"}, "wellrun: standard output: the disk is full (failure 61)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    const JobRun job = RunJobHere(c.arguments, "/dev/full");
    EXPECT_EQ(job.status, 1);
    EXPECT_NE(job.err.find(c.message), std::string::npos) << job.err;
  }
}

// "-o -" sends the chart's image to standard output; an image whose name
// is a pipe that nobody reads is not written and says so, the pipe kept.
TEST(JobOutput, ChartImagesToStandardOutputAndPipes) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", GeneratedWell(36));
  const JobRun piped = RunJobHere({"chart", "--adapter", "ega", "-o", "-", "WELL1.TXT"});
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(piped.out.starts_with("\x89PNG\r\n\x1a\n"));
  EXPECT_FALSE(std::filesystem::exists("-"));

  ASSERT_EQ(::mkfifo("PIPE.PNG", 0644), 0);
  const JobRun unread = RunJobHere({"chart", "--adapter", "ega", "-o", "PIPE.PNG", "WELL1.TXT"});
  EXPECT_EQ(unread.status, 1);
  EXPECT_EQ(unread.err, "wellrun: WELL1.TXT: PIPE.PNG: nothing reads from it (failure 68)\n");
  struct stat entry {};
  ASSERT_EQ(::lstat("PIPE.PNG", &entry), 0);
  EXPECT_TRUE(S_ISFIFO(entry.st_mode));
}

// An image in a directory that is not there names that directory.
TEST(JobOutput, AMissingDirectoryIsNamed) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", GeneratedWell(36));
  const JobRun job = RunJobHere({"chart", "-o", "nodir/x.png", "WELL1.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err,
            "wellrun: WELL1.TXT: nodir/: no such directory; --out-dir makes a missing directory "
            "(failure 76)\n");
}

// A reading no logarithmic chart can show names its row, date and stream.
TEST(JobOutput, ANegativeReadingOnALogChartSaysWhich) {
  TempDir dir;
  WriteFileBytes("WELL1.TXT", "\"1/1990\",1,2,3,4\r\n\"2/1990\",1,2,-0.5,4\r\n");
  const JobRun job = RunJobHere({"chart", "WELL1.TXT"});
  EXPECT_EQ(job.status, 1);
  EXPECT_EQ(job.err,
            "wellrun: WELL1.TXT row 2 (2/1990): oil -0.5 cannot be charted on a log scale "
            "(failure 5)\n");
}

// The fields of fit --csv and --json that hold outside bytes (the well's
// name, the reason) hold no control, a CSV cell no formula, and the JSON
// stays valid UTF-8 whatever the name's bytes are.
TEST(JobOutput, FitResultsHoldNoControlsAndValidText) {
  TempDir dir;
  const std::string name = "=B\xff\x1b[2J.TXT";
  WriteFileBytes(name, "\"1/1990\",1,2,3,4\r\n");
  const JobRun csv = RunJobHere({"fit", "--csv", name});
  EXPECT_NE(csv.out.find("\"'=B\\xff\\x1b[2J.TXT\",gas,"), std::string::npos) << csv.out;
  const JobRun json = RunJobHere({"fit", "--json", name});
  EXPECT_NE(json.out.find("{\"well\":\"=B\\\\xff\\\\x1b[2J.TXT\",\"stream\":\"gas\""),
            std::string::npos)
      << json.out;
  for (const std::string& out : {csv.out, json.out}) {
    EXPECT_TRUE(std::none_of(out.begin(), out.end(), [](char ch) {
      const auto byte = static_cast<unsigned char>(ch);
      return (byte < 0x20 && ch != '\n' && ch != '\r') || byte >= 0x7F;
    })) << out;
  }
}

// Every message line holds printable text only: the control bytes of a
// file's items and of file names are shown escaped.
TEST(JobOutput, BytesFromOutsideAreShownEscaped) {
  TempDir dir;
  const std::string title = "\x1b]0;TITLE\x07";
  WriteFileBytes("WELL1.TXT", "\"1/1990\",\"" + title + "\",1,2,3\r\n");
  const std::string oddName = "W\x1b[2J.TXT";
  WriteFileBytes(oddName,
                 "\"1/1990\",1,\x9b"
                 "31m,2,3\r\n");
  const struct {
    std::vector<std::string> arguments;
    std::string shown;  // a part of the messages
  } cases[] = {
      {{"list", "WELL1.TXT"}, "\"\\x1b]0;TITLE\\x07\" is not a number"},
      {{"list", "--csv", oddName}, "W\\x1b[2J.TXT"},
      {{"chart", "--out-dir", "charts", "WELL1.TXT", oddName}, "\\x9b31m"},
      {{"fit", "--csv", oddName}, "W\\x1b[2J.TXT"},
      {{"list", "--csv", "--date\x1b[31m"}, "--date\\x1b[31m"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    const JobRun job = RunJobHere(c.arguments);
    EXPECT_NE(job.err.find(c.shown), std::string::npos) << job.err;
    EXPECT_TRUE(std::none_of(job.err.begin(), job.err.end(), [](char ch) {
      const auto byte = static_cast<unsigned char>(ch);
      return (byte < 0x20 && ch != '\n') || byte == 0x7F || (byte >= 0x80 && byte < 0xA0);
    })) << job.err;
  }
}

}  // namespace
}  // namespace wellrun::testing
