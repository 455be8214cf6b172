/*
 * Makes the common option shapes on one generic builder, ReadOption. It pairs a reader that
 * returns an optional value with a keep callback and a fixed problem text. The number overloads
 * all narrow to the callback form: one scales into a double, and one fills an optional. The flag,
 * date and thread options write straight through captured references, so the variables they name
 * must outlive the returned options.
 */
#include "jobs/OptionMakers.h"

#include <cstdio>

#include "jobs/JobWell.h"

namespace wellrun {

namespace {

// Upper bound of --jobs, so its refusal reads "expected a whole number from 1 to 256".
constexpr int MaxThreads = 256;

// Keeps at most six significant digits, so 0 prints as 0 and 1e15 as 1e+15.
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// An option whose value `read` makes into a value for `keep`, or refuses
// with `problem`.
template <typename Value, typename Read>
JobOption ReadOption(std::string name, std::string value, std::string help, std::string byDefault,
                     std::string problem, Read read, const std::function<void(Value)>& keep) {
  // The lambda moves `problem` in and captures `read` and `keep` by value, so the caller's
  // std::function may end once this returns.
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [problem = std::move(problem), read, keep](std::string_view text) -> std::string {
            const std::optional<Value> got = read(text);
            // keep runs only for an accepted value, so a refused text leaves the target untouched.
            if (!got) return problem;
            keep(*got);
            return {};
          }};
}

}  // namespace

JobOption FlagOption(std::string name, std::string help, bool& flag) {
  return {std::move(name), "", "", std::move(help), "", [&flag](std::string_view) {
            flag = true;
            return std::string();
          }};
}

JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, const std::function<void(double)>& keep) {
  return ReadOption<double>(
      std::move(name), std::move(value), std::move(help), std::move(byDefault),
      "expected a number from " + NumberText(min) + " to " + NumberText(max),
      [min, max](std::string_view text) { return DecimalIn(text, min, max); }, keep);
}

JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, double unit, double& number) {
  // The scaling happens as the value is kept: with unit 1000 and the text 2.5, number becomes
  // 2500.
  return NumberOption(std::move(name), std::move(value), std::move(help), std::move(byDefault), min,
                      max, [unit, &number](double read) { number = read * unit; });
}

JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, std::optional<double>& number) {
  // Any accepted value, 0 included, makes the optional hold it; it stays empty when the option is
  // never taken.
  return NumberOption(std::move(name), std::move(value), std::move(help), std::move(byDefault), min,
                      max, [&number](double read) { number = read; });
}

JobOption WholeOption(std::string name, std::string value, std::string help, std::string byDefault,
                      int min, int max, const std::function<void(int)>& keep) {
  return ReadOption<int>(
      std::move(name), std::move(value), std::move(help), std::move(byDefault),
      "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max),
      [min, max](std::string_view text) { return WholeNumberIn(text, min, max); }, keep);
}

JobOption DateOption(std::string name, std::string help, std::string byDefault,
                     std::optional<std::string>& date) {
  return {std::move(name),
          "",
          "DATE",
          std::move(help),
          std::move(byDefault),
          [&date](std::string_view value) {
            // The text is stored before it is checked, and the take's result is whatever
            // OptionDateProblem returns, where empty means accepted as in the other takes.
            date = std::string(value);
            return OptionDateProblem(value);
          }};
}

JobOption ThreadsOption(std::string help, int& threads) {
  // Short name -j. threads keeps the caller's value until the option is taken, and only 1 to 256
  // is accepted, so 0 or 257 is refused.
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
