#include "jobs/OptionMakers.h"

#include <cstdio>

namespace wellrun {

namespace {

constexpr int MaxThreads = 256;

std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

JobOption FlagOption(std::string name, std::string help, bool& flag) {
  return {std::move(name), "", "", std::move(help), "", [&flag](std::string_view) {
            flag = true;
            return std::string();
          }};
}

JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, double unit, double& number) {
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
            number = *read * unit;
            return {};
          }};
}

JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, std::optional<double>& number) {
  const std::string problem =
      "expected a number from " + NumberText(min) + " to " + NumberText(max);
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [min, max, problem, &number](std::string_view text) -> std::string {
            number = DecimalIn(text, min, max);
            return number ? std::string() : problem;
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

JobOption TextOption(std::string name, std::string shortName, std::string value, std::string help,
                     std::string byDefault, std::string& text) {
  return {std::move(name),
          std::move(shortName),
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [&text](std::string_view given) {
            text = std::string(given);
            return std::string();
          }};
}

JobOption TextOption(std::string name, std::string value, std::string help, std::string byDefault,
                     std::optional<std::string>& text) {
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [&text](std::string_view given) {
            text = std::string(given);
            return std::string();
          }};
}

JobOption ThreadsOption(std::string help, int& threads) {
  return {"--jobs",
          "-j",
          "N",
          std::move(help),
          "one per core",
          [&threads](std::string_view value) -> std::string {
            const std::optional<int> count = WholeNumberIn(value, 1, MaxThreads);
            if (!count) return "expected a whole number from 1 to " + std::to_string(MaxThreads);
            threads = *count;
            return {};
          }};
}

}  // namespace wellrun
