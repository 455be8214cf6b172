// wellrun report as a user runs it: the folder with its page and the plots
// the page names, a bad well named on standard error and on the page, and
// the folder required.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FieldWells.h"
#include "support/JobRun.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(ReportJob, WritesTheFolderWithEveryPlotThePageNames) {
  TempDir dir;
  dir.MakeDirectory("WELLS");
  for (int well = 0; well < 3; ++well) {
    dir.Write("WELLS/N0" + std::to_string(well) + ".TXT", FieldWellText(well));
  }
  dir.Write("WELLS/BAD.TXT", "\"1/2020\",1,2\r\n");
  const JobRun run = RunJobHere({"report", "--html", "out", "--jobs", "2", "WELLS/N00.TXT",
                                 "WELLS/BAD.TXT", "WELLS/N01.TXT", "WELLS/N02.TXT"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("wellrun: WELLS/BAD.TXT line 1: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("wellrun: out/index.html: 3 wells reported, 1 not read\n"),
            std::string::npos)
      << run.err;
  const std::string page = dir.Read("out/index.html");
  EXPECT_EQ(Count(page, "<tr><td><a href="), 3u);
  EXPECT_NE(page.find("<li>WELLS/BAD.TXT line 1: "), std::string::npos);
  // Every plot the page names is in the folder.
  std::size_t named = 0;
  for (std::size_t at = page.find("<img src=\""); at != std::string::npos;
       at = page.find("<img src=\"", at + 1)) {
    const std::size_t from = at + 10;
    const std::string file = page.substr(from, page.find('"', from) - from);
    EXPECT_TRUE(std::filesystem::is_regular_file("out/" + file)) << file;
    ++named;
  }
  EXPECT_EQ(named, 2u + 3u * 3u);  // the field's two, and three for each well
}

TEST(ReportJob, NeedsItsFolder) {
  TempDir dir;
  const JobRun run = RunJobHere({"report", "W.TXT"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "wellrun: --html OUT names the report's folder (see: wellrun help report)\n");
}

}  // namespace
}  // namespace wellrun::testing
