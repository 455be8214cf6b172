#include "reportpage/HtmlText.h"

#include <algorithm>

#include "plots/PlotText.h"

namespace wellrun {

std::string HtmlText(std::string_view text) {
  // Line ends are kept (a report in a <pre> block has lines); every other
  // control character is shown as "?".
  std::string shown;
  std::size_t from = 0;
  while (from <= text.size()) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    if (from > 0) shown += '\n';
    shown += ShownText(text.substr(from, end - from));
    from = end + 1;
  }
  std::string html;
  html.reserve(shown.size() + 16);
  for (const char c : shown) {
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#39;"; break;
      default: html += c;
    }
  }
  return html;
}

}  // namespace wellrun
