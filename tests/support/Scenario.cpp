/*
 * Scenario members that look back over the frames the headless frontend recorded, plus the
 * configuration line builder.
 */
#include "support/Scenario.h"

namespace wellrun::testing {

// A fixed date text means what the console shows as the date does not depend on the day the test
// runs.
Scenario::Scenario() { console.SetDateText("12-12-2026"); }

const Screen& Scenario::Presented(int n) const {
  const auto& frames = keys.Frames();
  // A negative n counts from the end, so -1 is the last frame; an index out of range throws from
  // at().
  const auto index =
      n >= 0 ? static_cast<std::size_t>(n) : frames.size() - static_cast<std::size_t>(-n);
  return frames.at(index);
}

const Screen* Scenario::LastFrameWith(std::string_view text) const {
  const auto& frames = keys.Frames();
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    for (int row = 1; row <= it->Rows(); ++row) {
      if (it->RowText(row).find(text) != std::string::npos) return &*it;
    }
  }
  return nullptr;
}

// For "A", "B" and 2 this gives "A","B",2 followed by CR LF.
std::string ConfigurationLine(std::string_view company, std::string_view path, int card) {
  return "\"" + std::string(company) + "\",\"" + std::string(path) + "\"," + std::to_string(card) +
         "\r\n";
}

}  // namespace wellrun::testing
