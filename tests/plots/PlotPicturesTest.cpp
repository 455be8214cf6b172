// Every kind of plot drawn for the same small field and compared with its
// reference picture in tests/plots/reference/ by decoded pixels (see
// support/ColourPicture.h); the SVG of a rate plot compared by its
// structure: the same elements in the same order, their numbers within half
// a pixel.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/WellFile.h"
#include "plots/FieldPlots.h"
#include "plots/PlotFile.h"
#include "plots/WellPlots.h"
#include "support/ColourPicture.h"
#include "support/FieldWells.h"
#include "support/TempDir.h"

namespace wellrun {
namespace {

using testing::FieldWellText;

// The folder of reference pictures, fixed at build time by the WELLRUN_REFERENCE_PLOTS macro; each
// case below names one file inside it.
const std::filesystem::path References = WELLRUN_REFERENCE_PLOTS;

// The returned content owns the rows that PlotOfWell and ReadWellSeries are given, so it has to
// stay alive across those calls.
std::unique_ptr<WellFileContent> FieldWell(int well) {
  auto content = std::make_unique<WellFileContent>();
  ReadWellRecords(FieldWellText(well), *content);
  return content;
}

// Settings shared by every picture: the kind asked for, the company name and metric units, read
// through the "metric" name and dereferenced, so that name has to be one ReadStreamUnits knows.
PlotSettings FieldSettings(PlotKind kind) {
  PlotSettings settings;
  settings.kind = kind;
  settings.company = "North Field";
  settings.units = *ReadStreamUnits("metric");
  return settings;
}

// Plots every row of one field well, rows 1 to recordCount, under the name "N0" plus its number:
// well 3 becomes "N03". Only the plot is kept from the result.
Plot PlotOfFieldWell(const PlotSettings& settings, int well) {
  const std::unique_ptr<WellFileContent> content = FieldWell(well);
  const int rows = static_cast<int>(content->recordCount);
  return PlotOfWell({&content->rows, content->recordCount, 1, rows, "N0" + std::to_string(well)},
                    settings)
      .plot;
}

// Series of wells 0 to wells-1, named from N10 upwards: twelve wells give N10 to N21. Each well's
// content is dropped once its series has been read.
std::vector<WellSeries> FieldSeries(int wells) {
  std::vector<WellSeries> series;
  for (int well = 0; well < wells; ++well) {
    const std::unique_ptr<WellFileContent> content = FieldWell(well);
    series.push_back(ReadWellSeries(content->rows, 1, static_cast<int>(content->recordCount),
                                    "N" + std::to_string(10 + well), ReadingKind::Volumes));
  }
  return series;
}

TEST(PlotPictures, EveryKindMatchesItsPicture) {
  // One fit request shared by the loop; it is set on the settings only in the fitted cases, and
  // its last row is the row count of well 3.
  FitRequest fit;
  fit.options.stream = Stream::Gas;
  const struct {
    const char* name;
    PlotKind kind;
    bool fitted;
    Alignment align;
  } cases[] = {
      {"rate", PlotKind::Rate, true, Alignment::Calendar},
      {"cum", PlotKind::Cumulative, false, Alignment::Calendar},
      {"ratecum", PlotKind::RateCumulative, true, Alignment::Calendar},
      {"ratios", PlotKind::Ratios, false, Alignment::Calendar},
      {"overlay", PlotKind::Overlay, false, Alignment::Peak},
      {"field", PlotKind::Field, false, Alignment::Calendar},
      {"type", PlotKind::Type, false, Alignment::Calendar},
  };
  for (const auto& c : cases) {
    PlotSettings settings = FieldSettings(c.kind);
    settings.align = c.align;
    Plot plot;
    // Kinds that draw many wells get the series of twelve field wells; every other kind draws well
    // 3 alone.
    if (DrawsManyWells(c.kind)) {
      plot = PlotOfWells(FieldSeries(12), settings).plot;
    } else {
      // The well is read once more only to learn its row count, so the fit runs over all of its
      // rows.
      if (c.fitted) {
        const std::unique_ptr<WellFileContent> content = FieldWell(3);
        fit.options.lastRow = static_cast<int>(content->recordCount);
        settings.fit = fit;
      }
      plot = PlotOfFieldWell(settings, 3);
    }
    // The picture's file is the case name plus ".png", e.g. "ratecum.png", and a mismatch names
    // its case.
    EXPECT_TRUE(testing::MatchesReferencePlot(References / (std::string(c.name) + ".png"),
                                              RenderPlot(plot, PlotFormat::Png, {})))
        << c.name;
  }
}

// The elements of an SVG in order, each with its attributes' numbers, and
// the numbers alone of its path data.
struct SvgItem {
  std::string name;
  // Every number of the element, in the order it appears.
  std::vector<double> numbers;
  std::string words;  // the attributes without their numbers
};

// The SVG without the numbers cairo gives its surfaces ("surface3"), which
// count the surfaces the process has drawn before.
std::string WithoutSurfaceNumbers(std::string svg) {
  // Each match resumes its search 7 characters on, just past "surface", so "surface12" becomes
  // "surface" and the erased digits never shift a match still to be found.
  for (std::size_t at = svg.find("surface"); at != std::string::npos;
       at = svg.find("surface", at + 7)) {
    std::size_t end = at + 7;
    while (end < svg.size() && std::isdigit(static_cast<unsigned char>(svg[end]))) ++end;
    svg.erase(at + 7, end - at - 7);
  }
  return svg;
}

// Each '<' up to the next '>' is one element. Its name runs to the first space, and every number
// is moved to numbers with a '#' left in words: d="M 10.5 -3" gives the numbers 10.5 and -3 and
// the words d="M # #".
std::vector<SvgItem> SvgItems(const std::string& text) {
  const std::string svg = WithoutSurfaceNumbers(text);
  std::vector<SvgItem> items;
  std::size_t at = 0;
  while ((at = svg.find('<', at)) != std::string::npos) {
    const std::size_t end = svg.find('>', at);
    const std::string tag = svg.substr(at + 1, end - at - 1);
    at = end;
    SvgItem item;
    std::size_t i = 0;
    while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    item.name = tag.substr(0, i);
    while (i < tag.size()) {
      const char c = tag[i];
      const auto digit = [&](std::size_t k) {
        return k < tag.size() && std::isdigit(static_cast<unsigned char>(tag[k]));
      };
      // A digit right after a letter or an underscore stays in the words, so a name such as
      // "glyph0" is compared as text and not as a number.
      const bool previousIsName =
          i > 0 && (std::isalpha(static_cast<unsigned char>(tag[i - 1])) || tag[i - 1] == '_');
      if (!previousIsName && (digit(i) || ((c == '-' || c == '.') && digit(i + 1)))) {
        std::size_t used = 0;
        // stod takes the longest number it can, exponent included, and used moves the scan past
        // it.
        item.numbers.push_back(std::stod(tag.substr(i), &used));
        i += used;
        item.words += '#';
      } else {
        item.words += c;
        ++i;
      }
    }
    items.push_back(std::move(item));
  }
  return items;
}

TEST(PlotPictures, SvgHasTheStructureOfItsReference) {
  PlotSettings settings = FieldSettings(PlotKind::Rate);
  const std::string svg = RenderPlot(PlotOfFieldWell(settings, 5), PlotFormat::Svg, {});
  const std::filesystem::path reference = References / "rate.svg";
  // With WELLRUN_UPDATE_REFERENCES set to "1" the reference is first overwritten by this run's
  // SVG, so the comparison that follows passes by construction.
  const char* update = std::getenv("WELLRUN_UPDATE_REFERENCES");
  if (update != nullptr && std::string_view(update) == "1") {
    testing::WriteFileBytes(reference, svg);
  }
  const std::vector<SvgItem> expected = SvgItems(testing::ReadFileBytes(reference));
  const std::vector<SvgItem> actual = SvgItems(svg);
  // Asserted so that a differing count stops the test before the loop indexes past the shorter
  // list.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i].name, expected[i].name) << "element " << i;
    ASSERT_EQ(actual[i].words, expected[i].words) << "element " << i << " " << actual[i].name;
    ASSERT_EQ(actual[i].numbers.size(), expected[i].numbers.size()) << "element " << i;
    for (std::size_t n = 0; n < actual[i].numbers.size(); ++n) {
      // Half a pixel of tolerance lets small differences in coordinates through without letting a
      // moved element pass.
      ASSERT_NEAR(actual[i].numbers[n], expected[i].numbers[n], 0.5) << "element " << i;
    }
  }
  // A person's reading of it: the page is 960 by 600 pixels, the three
  // streams are drawn as three stroked paths in their colours, and the text
  // is there as glyphs.
  EXPECT_NE(svg.find("width=\"960px\" height=\"600px\""), std::string::npos);
  // Each colour has to appear somewhere in the SVG text.
  for (const char* colour : {"rgb(84%,15%,16%)", "rgb(17%,58%,17%)", "rgb(12%,42%,75%)"}) {
    EXPECT_NE(svg.find(colour), std::string::npos) << colour;
  }
  EXPECT_NE(svg.find("<use xlink:href=\"#glyph"), std::string::npos);
}

// The PDF is checked only by its header, a page box of 960 by 600, the same size as the SVG page,
// and its end marker.
TEST(PlotPictures, PdfIsAPdfOfOnePage) {
  const std::string pdf =
      RenderPlot(PlotOfFieldWell(FieldSettings(PlotKind::Ratios), 2), PlotFormat::Pdf, {});
  // rfind from position 0 can only match at the start, so this checks the prefix.
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 960 600 ]"), std::string::npos);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

}  // namespace
}  // namespace wellrun
