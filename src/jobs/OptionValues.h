// Reading the values of command-line options: whole numbers in a range,
// yes or no, one word of a few, and the legend date.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace wellrun {

// A whole number from min to max written in decimal digits alone.
std::optional<int> WholeNumberIn(std::string_view value, int min, int max);

// A number (digits, at most one point) from min to max.
std::optional<double> DecimalIn(std::string_view value, double min, double max);

// The position of the value among the words, compared without regard to
// case; nothing when it is none of them.
std::optional<std::size_t> OneOf(std::string_view value, std::span<const std::string_view> words);

// A date as the console's system date shows it, MM-DD-YYYY, that is a real
// day of the calendar (02-30-2020 is not).
bool IsDateText(std::string_view value);

// The words joined with "|", as the help shows a choice.
std::string Choices(std::span<const std::string_view> words);

}  // namespace wellrun
