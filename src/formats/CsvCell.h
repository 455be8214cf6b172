// A text cell of a CSV file that spreadsheets open: quoted, no byte of it a
// control, and never run as a formula.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// Whether a spreadsheet would take the text for a formula: it starts with
// =, +, - or @.
bool RunsAsFormula(std::string_view text);

// The text between double quotes (a quote inside doubled), with control
// bytes shown escaped (see EscapedText) and an apostrophe in front of a text
// that would run as a formula, as spreadsheet exports do.
std::string CsvCell(std::string_view text);

}  // namespace wellrun
