// The report's page as bytes: text from outside escaped, one row and one
// section per well, the plots as files beside the page, and nothing named
// that lies outside the folder.
#include <gtest/gtest.h>

#include <string>

#include "reportpage/HtmlText.h"
#include "reportpage/ReportPage.h"

namespace wellrun {
namespace {

TEST(ReportPage, TextFromOutsideCannotAddMarkup) {
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"A&B<I>", "A&amp;B&lt;I&gt;"},
      {"\"quoted\" 'single'", "&quot;quoted&quot; &#39;single&#39;"},
      {"line\nnext", "line\nnext"},
      {"esc\x1b[31m", "esc?[31m"},
      {"caf\xc3\xa9", "caf\xc3\xa9"},  // UTF-8 kept
      {"\x82\xff", "??"},              // code-page bytes are no UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(HtmlText(c.text), c.html) << c.text;
}

TEST(ReportPage, ARowAndASectionPerWell) {
  FieldReport report;
  report.title = "North <Field>";
  for (const char* name : {"W1", "W<2>"}) {
    WellReport well;
    well.name = name;
    well.anchor = std::string("w001-") + SafeName(name);
    well.rows = 12;
    well.firstDate = "1/2020";
    well.lastDate = "12/2020";
    well.cumulative[1] = 1234567;
    well.fitted = true;
    well.model = "exponential, Di 38 %/yr";
    well.eur = 2500000.4;
    well.flags = {"at bound b = 2"};
    well.fitReport = "Well  W1\nModel exponential\n";
    well.plots = {"plots/001-W1-rate.svg"};
    report.wells.push_back(well);
  }
  report.fieldPlots = {"plots/field.svg", "plots/type.svg"};
  const std::string page = ReportPage(report);
  EXPECT_EQ(page.rfind("<!DOCTYPE html>", 0), 0u);
  EXPECT_NE(page.find("<title>North &lt;Field&gt;</title>"), std::string::npos);
  EXPECT_NE(page.find("<tr><td><a href=\"#w001-W_2_\">W&lt;2&gt;</a></td>"), std::string::npos);
  EXPECT_NE(page.find("<td data-value=\"1.23457e+06\">1,234,567</td>"), std::string::npos);
  EXPECT_NE(page.find("<td data-value=\"2.5e+06\">2,500,000</td>"), std::string::npos);
  EXPECT_NE(page.find("<section class=\"well\" id=\"w001-W_2_\">"), std::string::npos);
  EXPECT_NE(page.find("<pre>Well  W1\nModel exponential\n</pre>"), std::string::npos);
  EXPECT_NE(page.find("<img src=\"plots/field.svg\""), std::string::npos);
  // Nothing but the files beside it: no address of any server, and a policy
  // that lets the browser load nothing else.
  EXPECT_EQ(page.find("http:"), std::string::npos);
  EXPECT_EQ(page.find("https:"), std::string::npos);
  EXPECT_EQ(page.find("//"), page.find("// "));  // only comments of the script
  EXPECT_NE(page.find("Content-Security-Policy\" content=\"default-src 'none';"),
            std::string::npos);
}

TEST(ReportPage, SafeNamesForFilesAndIds) {
  EXPECT_EQ(SafeName("N03"), "N03");
  EXPECT_EQ(SafeName("../x y"), "___x_y");
  EXPECT_EQ(SafeName("A&B<I>"), "A_B_I_");
}

}  // namespace
}  // namespace wellrun
