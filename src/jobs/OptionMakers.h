// The shapes most job options take, made once: a flag, one word of a few, a
// number in a range, a text taken as it is.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "jobs/JobOptions.h"
#include "jobs/OptionValues.h"

namespace wellrun {

JobOption FlagOption(std::string name, std::string help, bool& flag);

// An option whose value is one of the words (shown in the help as `value`),
// taken as the word's position.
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

// An option whose value is a number from min to max: handed to `keep`,
// taken times `unit`, or kept as it is.
JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, const std::function<void(double)>& keep);
JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, double unit, double& number);
JobOption NumberOption(std::string name, std::string value, std::string help, std::string byDefault,
                       double min, double max, std::optional<double>& number);

// An option whose value is a whole number from min to max, handed to `keep`.
JobOption WholeOption(std::string name, std::string value, std::string help, std::string byDefault,
                      int min, int max, const std::function<void(int)>& keep);

// An option whose value is any text, kept as it is (in a string, or an
// optional one that is empty until the option is given).
template <typename Text>
JobOption TextOption(std::string name, std::string shortName, std::string value, std::string help,
                     std::string byDefault, Text& text) {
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

// An option whose value is a date in any form an export writes (2014-04-07,
// 4/7/2014, 07-Apr-14, 2014-04, ...), kept as given once it reads as one.
JobOption DateOption(std::string name, std::string help, std::string byDefault,
                     std::optional<std::string>& date);

// --jobs N: the pieces of work done at the same time (0 stays: one per core).
JobOption ThreadsOption(std::string help, int& threads);

}  // namespace wellrun
