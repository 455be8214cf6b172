#include "reportpage/ReportPage.h"

#include <cmath>
#include <cstdio>

#include "plots/AxisTicks.h"
#include "plots/WellPlots.h"
#include "reportpage/HtmlText.h"

namespace wellrun {

namespace {

// The page's look: a plain sheet that reads well on a screen and on paper.
constexpr const char* Style = R"(
body { font: 14px/1.45 "DejaVu Sans", sans-serif; color: #222; margin: 24px auto; max-width: 1280px; padding: 0 16px; }
h1 { font-size: 22px; margin: 0 0 4px; }
h2 { font-size: 18px; margin: 28px 0 8px; border-bottom: 1px solid #ccc; padding-bottom: 4px; }
.lead { color: #555; margin: 0 0 16px; }
.plots { display: grid; grid-template-columns: repeat(auto-fit, minmax(380px, 1fr)); gap: 12px; }
.plots img { width: 100%; height: auto; border: 1px solid #ddd; box-sizing: border-box; }
.scroll { overflow-x: auto; }
.tools { margin: 16px 0 8px; display: flex; gap: 12px; align-items: center; }
.tools input { font: inherit; padding: 4px 8px; width: 240px; }
table { border-collapse: collapse; width: 100%; font-size: 13px; }
th, td { padding: 4px 8px; border-bottom: 1px solid #e4e4e4; text-align: right; white-space: nowrap; }
th:first-child, td:first-child, td.text { text-align: left; }
th { background: #f3f3f3; position: sticky; top: 0; cursor: pointer; user-select: none; white-space: normal; vertical-align: bottom; }
th[aria-sort=ascending]::after { content: " \25B2"; }
th[aria-sort=descending]::after { content: " \25BC"; }
td.flags { white-space: normal; text-align: left; color: #8a4b00; }
tr:hover td { background: #fafaf4; }
pre { background: #f7f7f7; padding: 10px; overflow-x: auto; font-size: 12px; }
.problems { color: #a00; }
)";

// Sorting by a column (numbers by their value, text by its words; a second
// click turns the order round) and filtering by name.
constexpr const char* Script = R"(
(function () {
  "use strict";
  var table = document.getElementById("wells");
  var body = table.tBodies[0];
  var heads = table.tHead.rows[0].cells;
  var filter = document.getElementById("filter");
  var count = document.getElementById("count");
  function value(row, column, numeric) {
    var cell = row.cells[column];
    var text = cell.getAttribute("data-value");
    if (text === null) text = cell.textContent;
    if (!numeric) return text.toLowerCase();
    var number = parseFloat(text);
    return isNaN(number) ? -Infinity : number;
  }
  function sortBy(column) {
    var head = heads[column];
    var numeric = head.getAttribute("data-type") === "number";
    var ascending = head.getAttribute("aria-sort") !== "ascending";
    var rows = Array.prototype.slice.call(body.rows);
    rows.sort(function (a, b) {
      var x = value(a, column, numeric), y = value(b, column, numeric);
      var order = x < y ? -1 : x > y ? 1 : 0;
      return ascending ? order : -order;
    });
    for (var i = 0; i < heads.length; i++) heads[i].removeAttribute("aria-sort");
    head.setAttribute("aria-sort", ascending ? "ascending" : "descending");
    rows.forEach(function (row) { body.appendChild(row); });
  }
  for (var i = 0; i < heads.length; i++) {
    heads[i].addEventListener("click", sortBy.bind(null, i));
  }
  function applyFilter() {
    var words = filter.value.trim().toLowerCase();
    var shown = 0;
    Array.prototype.forEach.call(body.rows, function (row) {
      var match = row.cells[0].textContent.toLowerCase().indexOf(words) >= 0;
      row.hidden = !match;
      if (match) shown++;
    });
    count.textContent = shown + " of " + body.rows.length + " wells";
  }
  filter.addEventListener("input", applyFilter);
  applyFilter();
})();
)";

std::string Number(double value) {
  if (!std::isfinite(value)) return "";
  return AxisNumberText(std::round(value), 1);
}

std::string RawNumber(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// A cell of a number: shown with separators, sorted by its value.
std::string NumberCell(double value) {
  return "<td data-value=\"" + RawNumber(value) + "\">" + Number(value) + "</td>";
}

std::string TextCell(const std::string& text, const std::string& sortValue = {}) {
  return sortValue.empty() ? "<td class=\"text\">" + HtmlText(text) + "</td>"
                           : "<td class=\"text\" data-value=\"" + HtmlText(sortValue) + "\">" +
                                 HtmlText(text) + "</td>";
}

// A plot that opens at its full size when clicked.
std::string Image(const std::string& file, const std::string& alt, bool lazy) {
  return "<a href=\"" + HtmlText(file) + "\"><img src=\"" + HtmlText(file) + "\" alt=\"" +
         HtmlText(alt) + "\"" + (lazy ? " loading=\"lazy\"" : "") + "></a>";
}

std::string Heading(const std::string& label, const char* type) {
  return std::string("<th data-type=\"") + type + "\">" + HtmlText(label) + "</th>";
}

std::string Joined(const std::vector<std::string>& items, const char* between) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += between;
    text += item;
  }
  return text;
}

}  // namespace

std::string ReportPage(const FieldReport& report) {
  const std::string stream = PlotStreamName(report.stream);
  const std::string rateUnit = RateUnit(report.units, report.stream);
  std::string page;
  page.reserve(4096 + report.wells.size() * 4096);
  page += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  // Nothing from outside the folder: no fetches, frames, fonts or forms;
  // the plots are files beside the page.
  page +=
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src 'self' "
      "file:; style-src 'unsafe-inline'; script-src 'unsafe-inline'; form-action 'none'; "
      "base-uri 'none'\">\n";
  page += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  page += "<title>" + HtmlText(report.title) + "</title>\n<style>" + Style + "</style>\n";
  page += "</head>\n<body>\n<header>\n<h1>" + HtmlText(report.title) + "</h1>\n";
  page += "<p class=\"lead\">" + std::to_string(report.wells.size()) +
          (report.wells.size() == 1 ? " well" : " wells") + "; declines fitted to the " + stream +
          " rates; EUR to the economic limit or 50 years.</p>\n</header>\n";

  page += "<section class=\"plots\" id=\"field\">\n";
  for (const std::string& plot : report.fieldPlots) {
    page += Image(plot, "the field's " + stream, false) + "\n";
  }
  page += "</section>\n";
  if (!report.problems.empty()) {
    page += "<section class=\"problems\"><h2>Wells not read</h2><ul>\n";
    for (const std::string& problem : report.problems) {
      page += "<li>" + HtmlText(problem) + "</li>\n";
    }
    page += "</ul></section>\n";
  }

  page +=
      "<section>\n<div class=\"tools\"><input id=\"filter\" type=\"search\" "
      "placeholder=\"Filter by name\" aria-label=\"Filter wells by name\"> "
      "<span id=\"count\"></span></div>\n";
  page += "<div class=\"scroll\"><table id=\"wells\">\n<thead><tr>";
  page += Heading("Well", "text") + Heading("Rows", "number") + Heading("First", "number") +
          Heading("Last", "number");
  page += Heading(WithUnit("Cum oil", report.units.Of(PlotStream::Oil)), "number");
  page += Heading(WithUnit("Cum gas", report.units.Of(PlotStream::Gas)), "number");
  page += Heading(WithUnit("Cum water", report.units.Of(PlotStream::Water)), "number");
  page += Heading(WithUnit("Last " + stream + " rate", rateUnit), "number");
  page += Heading("Decline model", "text") + Heading("EUR", "number") +
          Heading("EUR P90", "number") + Heading("EUR P50", "number") +
          Heading("EUR P10", "number") + Heading("Flags", "text");
  page += "</tr></thead>\n<tbody>\n";
  for (const WellReport& well : report.wells) {
    page += "<tr><td><a href=\"#" + well.anchor + "\">" + HtmlText(well.name) + "</a></td>";
    page += NumberCell(well.rows);
    page += TextCell(well.firstDate, RawNumber(static_cast<double>(well.firstDay)));
    page += TextCell(well.lastDate, RawNumber(static_cast<double>(well.lastDay)));
    page += NumberCell(well.cumulative[static_cast<int>(PlotStream::Oil)]);
    page += NumberCell(well.cumulative[static_cast<int>(PlotStream::Gas)]);
    page += NumberCell(well.cumulative[static_cast<int>(PlotStream::Water)]);
    page += NumberCell(well.lastRate);
    page += TextCell(well.model);
    if (well.fitted) {
      page += NumberCell(well.eur);
    } else {
      page += "<td data-value=\"\"></td>";
    }
    // The range, where the analysis gives one.
    if (well.range) {
      page +=
          NumberCell(well.range->p90) + NumberCell(well.range->p50) + NumberCell(well.range->p10);
    } else {
      page += "<td data-value=\"\"></td><td data-value=\"\"></td><td data-value=\"\"></td>";
    }
    page += "<td class=\"flags\">" + HtmlText(Joined(well.flags, "; ")) + "</td></tr>\n";
  }
  page += "</tbody>\n</table></div>\n</section>\n";

  for (const WellReport& well : report.wells) {
    page += "<section class=\"well\" id=\"" + well.anchor + "\">\n<h2>" + HtmlText(well.name) +
            "</h2>\n<div class=\"plots\">\n";
    for (const std::string& plot : well.plots) {
      page += Image(plot, "a plot of " + well.name, true) + "\n";
    }
    page += "</div>\n<pre>" + HtmlText(well.fitReport) + "</pre>\n</section>\n";
  }
  page += "<script>" + std::string(Script) + "</script>\n</body>\n</html>\n";
  return page;
}

}  // namespace wellrun
