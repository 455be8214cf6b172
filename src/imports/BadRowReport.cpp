/*
 * Groups left-out rows under one entry per distinct reason text, keeping a row count, up to
 * LinesShown line numbers and the first row's example. Separately it sums, per stream, the
 * absolute volumes taken and left out, and counts left-out rows whose volume could not be read.
 * Lines turns each reason into one sentence. LeftOutTooMuch and SharesLeftOut turn the stream sums
 * into text and only look at streams marked present.
 */
#include "imports/BadRowReport.h"

#include <cmath>
#include <cstdio>

namespace wellrun {

namespace {

constexpr const char* StreamNames[] = {"gas", "oil", "water"};
// A stream is named as losing too much when its left-out share exceeds this fraction, that is 1 %.
constexpr double MostLeftOut = 0.01;

double Share(double left, double taken) {
  const double total = left + taken;
  // Left over total, and 0 when nothing was counted. For example, left 1 and taken 99 gives
  // exactly 0.01, which is not above MostLeftOut.
  return total > 0 ? left / total : 0;
}

std::string Percent(double share) {
  char text[32];
  // Shares below 0.1 % keep two significant digits so they do not print as 0: 0.00042 shows
  // "0.042". Other shares get one decimal, and a trailing ".0" is cut below, so 0.25 shows "25 %".
  std::snprintf(text, sizeof text, share > 0 && share < 0.001 ? "%.2g" : "%.1f", share * 100);
  std::string shown = text;
  if (shown.ends_with(".0")) shown.resize(shown.size() - 2);
  return shown + " %";
}

// Items joined as words: "a", "a and b", "a, b and c".
std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // No separator before the first item, " and " before the last, and ", " between the others.
    text += i == 0 ? "" : i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

}  // namespace

void BadRowReport::Add(int line, std::string_view reason, std::string_view example) {
  ++rows_;
  // This is a linear search by reason text, so its cost grows with the number of distinct reasons,
  // not rows. The example is kept only from a reason's first row.
  for (Reason& known : reasons_) {
    if (known.text != reason) continue;
    ++known.rows;
    if (known.lines.size() < LinesShown) known.lines.push_back(line);
    return;
  }
  reasons_.push_back({std::string(reason), std::string(example), 1, {line}});
}

std::vector<std::string> BadRowReport::Lines() const {
  std::vector<std::string> lines;
  for (const Reason& reason : reasons_) {
    // lines is never empty, because each reason is created holding its first line.
    const std::string where = "line " + std::to_string(reason.lines.front());
    if (reason.rows == 1) {
      lines.push_back(where + ": " + reason.text +
                      (reason.example.empty() ? "" : ": " + reason.example));
      continue;
    }
    std::string text = std::to_string(reason.rows) + " rows: " + reason.text;
    if (!reason.example.empty()) text += " (" + reason.example + " on " + where + ")";
    text += "; lines ";
    for (std::size_t i = 0; i < reason.lines.size(); ++i) {
      if (i > 0) text += ", ";
      text += std::to_string(reason.lines[i]);
    }
    // Rows beyond the kept line numbers are only counted: 8 rows with 5 kept adds " and 3 more".
    if (reason.rows > reason.lines.size()) {
      text += " and " + std::to_string(reason.rows - reason.lines.size()) + " more";
    }
    lines.push_back(std::move(text));
  }
  return lines;
}

std::string BadRowReport::LeftOutTooMuch(const std::array<bool, 3>& present) const {
  std::vector<std::string> streams;
  for (std::size_t i = 0; i < present.size(); ++i) {
    // Any unreadable left-out volume flags the stream, whatever its share.
    if (present[i] && (unreadable_[i] > 0 || Share(left_[i], taken_[i]) > MostLeftOut)) {
      streams.push_back("the " + std::string(StreamNames[i]));
    }
  }
  return Joined(streams);
}

std::string BadRowReport::SharesLeftOut(const std::array<bool, 3>& present) const {
  std::vector<std::string> parts;
  std::vector<std::string> unreadable;
  for (std::size_t i = 0; i < present.size(); ++i) {
    if (!present[i]) continue;
    parts.push_back(Percent(Share(left_[i], taken_[i])) + " of the " + StreamNames[i]);
    if (unreadable_[i] > 0) {
      unreadable.push_back("the " + std::string(StreamNames[i]) + " of " +
                           std::to_string(unreadable_[i]) +
                           (unreadable_[i] == 1 ? " row" : " rows"));
    }
  }
  std::string text = Joined(parts);
  if (!unreadable.empty()) text += " (" + Joined(unreadable) + " could not be read)";
  return text;
}

}  // namespace wellrun
