/*
 * Builds JobOption records for a decimal number, a whole number or a flag. Each record carries a
 * take function that reads the option's text and returns an empty string when it accepts it, or
 * the problem text when it refuses it. The number and flag takes write through references captured
 * when the option is built, so those variables must outlive the option.
 */
#include "jobs/OptionBuilders.h"

#include <cstdio>

namespace wellrun {

namespace {

// Formats with %g, which keeps at most six significant digits, so the bounds show as 100 or 1e+15
// in a message.
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, double unit, double& number) {
  // The problem text is formatted once here, and each refusal returns the same copy.
  const std::string problem =
      "expected a number from " + NumberText(min) + " to " + NumberText(max);
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [min, max, unit, problem, &number](std::string_view text) -> std::string {
            const std::optional<double> read = DecimalIn(text, min, max);
            if (!read) return problem;
            // Only an accepted value is scaled and stored; a refused one leaves `number` as it
            // was.
            number = *read * unit;
            return {};
          }};
}

JobOption WholeOption(std::string name, std::string value, std::string help, std::string byDefault,
                      int min, int max, const std::function<void(int)>& keep) {
  const std::string problem =
      "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [min, max, problem, keep](std::string_view text) -> std::string {
            const std::optional<int> read = WholeNumberIn(text, min, max);
            if (!read) return problem;
            keep(*read);
            return {};
          }};
}

JobOption FlagOption(std::string name, std::string help, bool& flag) {
  return {std::move(name), "", "", std::move(help), "", [&flag](std::string_view) {
            flag = true;
            return std::string();
          }};
}

}  // namespace wellrun
