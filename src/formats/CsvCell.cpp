/*
 * Builds a quoted CSV cell: an apostrophe goes before text starting with =, +, - or @, control
 * bytes are escaped, and each quote is doubled, so =SUM(A1) becomes "'=SUM(A1)".
 */
#include "formats/CsvCell.h"

#include "base/EscapedText.h"

namespace wellrun {

bool RunsAsFormula(std::string_view text) {
  return !text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos;
}

std::string CsvCell(std::string_view text) {
  std::string cell = "\"";
  if (RunsAsFormula(text)) cell += '\'';
  for (const char c : EscapedText(text)) {
    if (c == '"') cell += '"';
    cell += c;
  }
  return cell + "\"";
}

}  // namespace wellrun
