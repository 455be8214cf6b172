// wellrun plot as a user runs it: one plot per well named after the well and
// the kind, the format from the extension, the plot of many wells with the
// bad ones named and left out, and the options that do not go together
// refused as wrong usage.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ColourPicture.h"
#include "support/FieldWells.h"
#include "support/JobRun.h"
#include "support/TempDir.h"

namespace wellrun::testing {
namespace {

// Writes wells WELLS/N00.TXT up to WELLS/N0<wells-1>.TXT from the FieldWellText fixtures; for
// example, wells = 3 gives N00, N01 and N02, which are the names the tests below pass on the
// command line.
void WriteField(const TempDir& dir, int wells) {
  dir.MakeDirectory("WELLS");
  for (int well = 0; well < wells; ++well) {
    dir.Write("WELLS/N0" + std::to_string(well) + ".TXT", FieldWellText(well));
  }
}

// Each plot is written into --out-dir as <well>-<kind>.png, PNG because neither -o nor --format
// names another format; the job reports its count on standard error and exits 0.
TEST(PlotJob, WritesOnePlotPerWellNamedByWellAndKind) {
  TempDir dir;
  WriteField(dir, 3);
  const JobRun run = RunJobHere({"plot", "--kind", "ratios", "--out-dir", "plots", "--size",
                                 "640x400", "WELLS/N00.TXT", "WELLS/N01.TXT", "WELLS/N02.TXT"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "wellrun: 3 plots written, 0 wells failed\n");
  for (const char* name :
       {"plots/N00-ratios.png", "plots/N01-ratios.png", "plots/N02-ratios.png"}) {
    const ColourPixels picture = DecodeColourPng(dir.Read(name));
    ASSERT_TRUE(picture.ok) << name;
    // --size 640x400 sets the decoded picture's width and height exactly.
    EXPECT_EQ(picture.width, 640u);
    EXPECT_EQ(picture.height, 400u);
    // A white pixel has all three channels at 255, so their sum is 3 * 255 = 765.
    const std::uint8_t* corner = picture.At(2, 2);  // the page is white
    EXPECT_EQ(corner[0] + corner[1] + corner[2], 3 * 255);
  }
}

TEST(PlotJob, TheExtensionChoosesTheFormat) {
  TempDir dir;
  WriteField(dir, 1);
  // The extension picks the format whatever its case, so "N.PNG" is read as PNG as well.
  for (const char* name : {"n.svg", "n.pdf", "N.PNG"}) {
    const JobRun run = RunJobHere({"plot", "-o", name, "WELLS/N00.TXT"});
    EXPECT_EQ(run.status, 0) << name << run.err;
  }
  // rfind(prefix, 0) == 0 checks that the file starts with the prefix: the XML declaration for SVG
  // and the PDF header for PDF.
  EXPECT_EQ(dir.Read("n.svg").rfind("<?xml", 0), 0u);
  EXPECT_EQ(dir.Read("n.pdf").rfind("%PDF-", 0), 0u);
  EXPECT_TRUE(DecodeColourPng(dir.Read("N.PNG")).ok);
  // Without -o, --format sets the extension of the name built from the well and the kind, here
  // N00-cum.svg in the current directory.
  const JobRun svgs = RunJobHere({"plot", "--format", "svg", "--kind", "cum", "WELLS/N00.TXT"});
  EXPECT_EQ(svgs.status, 0) << svgs.err;
  EXPECT_EQ(dir.Read("N00-cum.svg").rfind("<?xml", 0), 0u);
}

TEST(PlotJob, APlotOfManyWellsLeavesOutTheBadOnes) {
  TempDir dir;
  WriteField(dir, 4);
  // A record with only three items fails on its first line, so this well cannot be read.
  dir.Write("WELLS/BAD.TXT", "\"1/2020\",1,2\r\n");
  const JobRun run =
      RunJobHere({"plot", "--kind", "type", "--out-dir", "out", "WELLS/N00.TXT", "WELLS/BAD.TXT",
                  "WELLS/N01.TXT", "WELLS/N02.TXT", "WELLS/N03.TXT"});
  // Status 1 means the job finished with some wells failed; the bad well is named with its line,
  // and the one plot of all wells, out/type.png, still counts 4 wells plotted and 1 left out.
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("wellrun: WELLS/BAD.TXT line 1: "), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("wellrun: out/type.png: 4 wells plotted, 1 left out\n"), std::string::npos)
      << run.err;
  EXPECT_TRUE(DecodeColourPng(dir.Read("out/type.png")).ok);
}

TEST(PlotJob, AFitThatIsRefusedLeavesThePlotWithTheReason) {
  TempDir dir;
  // Gas readings of 100 and 90 give two good rows, one fewer than the three a decline fit needs.
  dir.Write("TWO.TXT", "\"1/2020\",0,100,0,0\r\n\"2/2020\",0,90,0,0\r\n");
  const JobRun run = RunJobHere({"plot", "--fit", "gas", "-o", "two.png", "TWO.TXT"});
  // A refused fit does not fail the job: it exits 0, writes the plot, and gives the reason on
  // standard error.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err,
            "wellrun: TWO.TXT: Gas not fitted: 2 good rows of gas; a decline fit needs "
            "at least 3\n");
  EXPECT_TRUE(DecodeColourPng(dir.Read("two.png")).ok);
}

// Every refusal exits with status 2, writes one line to standard error that ends by pointing to
// wellrun help plot, and writes no plot.
TEST(PlotJob, RefusesOptionsThatDoNotGoTogether) {
  TempDir dir;
  WriteField(dir, 2);
  const struct {
    std::vector<std::string> arguments;
    const char* err;
  } cases[] = {
      {{"plot", "-o", "x.gif", "WELLS/N00.TXT"},
       "wellrun: -o x.gif: the name must end in .png, .svg or .pdf (see: wellrun help plot)\n"},
      {{"plot", "--kind", "ratios", "--fit", "gas", "WELLS/N00.TXT"},
       "wellrun: --fit draws on the rate, cum and ratecum plots, not on --kind ratios (see: "
       "wellrun help plot)\n"},
      {{"plot", "--align", "peak", "WELLS/N00.TXT"},
       "wellrun: --align is for --kind overlay (see: wellrun help plot)\n"},
      {{"plot", "--kind", "field", "--streams", "gas,oil", "WELLS/N00.TXT"},
       "wellrun: --kind field draws one stream; name one with --streams (see: wellrun help "
       "plot)\n"},
      {{"plot", "-o", "x.png", "WELLS/N00.TXT", "WELLS/N01.TXT"},
       "wellrun: -o names the plot of one well; use --out-dir for 2 wells (see: wellrun help "
       "plot)\n"},
      {{"plot", "--y-min", "0", "WELLS/N00.TXT"},
       "wellrun: a logarithmic axis takes --y-min and --y-max above 0 (see: wellrun help plot)\n"},
      {{"plot", "--kind", "cum", "--y-min", "50", "--y-max", "50", "WELLS/N00.TXT"},
       "wellrun: --y-max must be above --y-min (see: wellrun help plot)\n"},
      {{"plot", "--size", "10x10", "WELLS/N00.TXT"},
       "wellrun: --size: expected WIDTHxHEIGHT, each from 200 to 8000 (see: wellrun help plot)\n"},
      {{"plot", "--units", "gas=M cf", "WELLS/N00.TXT"},
       "wellrun: --units: expected field, metric or a list such as gas=Mcf,oil=bbl (see: "
       "wellrun help plot)\n"},
  };
  for (const auto& c : cases) {
    const JobRun run = RunJobHere(c.arguments);
    EXPECT_EQ(run.status, 2) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
}

}  // namespace
}  // namespace wellrun::testing
