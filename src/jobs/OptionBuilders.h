// Options of the command-line jobs made from their kind of value: one word of
// a few, a decimal number or a whole number within a range, or a flag.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "jobs/JobOptions.h"
#include "jobs/OptionValues.h"

namespace wellrun {

// An option whose value is one word of a few (shown in the help as
// `value`), taken as the word's position.
template <typename Choice>
JobOption WordOption(std::string name, std::string value, std::string help, std::string byDefault,
                     std::span<const std::string_view> words, Choice& choice) {
  return {std::move(name),
          "",
          std::move(value),
          std::move(help),
          std::move(byDefault),
          [words, &choice](std::string_view text) -> std::string {
            const std::optional<std::size_t> word = OneOf(text, words);
            if (!word) return "expected one of " + Choices(words);
            choice = static_cast<Choice>(*word);
            return {};
          }};
}

// An option whose value is a number from min to max, taken as it is
// (multiplied by `unit`).
JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, double unit, double& number);

// An option whose value is a whole number from min to max, given to `keep`.
JobOption WholeOption(std::string name, std::string value, std::string help, std::string byDefault,
                      int min, int max, const std::function<void(int)>& keep);

JobOption FlagOption(std::string name, std::string help, bool& flag);

}  // namespace wellrun
