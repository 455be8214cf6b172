// The numbers of a spreadsheet export as exports write them: a sign (+ or
// -), blanks around, thousands separators ("1,166", "1.166,5", "1,234,567")
// and a decimal point or comma, an exponent. The decimal mark of a number
// such as 1.234 or 1,234 (one separator, three digits after it) is not in
// the number itself: it is the file's, shown by its other numbers; without
// that it is refused, never guessed.
#pragma once

#include <string_view>

namespace wellrun {

enum class DecimalMark { Unknown, Point, Comma };

enum class NumberProblem {
  None,
  NotANumber,
  Ambiguous,  // 1.234 or 1,234 in a file whose decimal mark is not known
  TooLarge,   // beyond the largest reading a well file holds
};

// Reads a field (not empty) with the file's decimal mark into value.
NumberProblem ReadSheetNumber(std::string_view field, DecimalMark mark, double& value);

// The decimal mark a field's spelling shows by itself (290,5 a comma,
// 1,234,567 a point); Unknown when it shows none or is no number.
DecimalMark MarkShownBy(std::string_view field);

// Whether a field reads as a number in one of the two marks at least.
bool LooksLikeNumber(std::string_view field);

}  // namespace wellrun
