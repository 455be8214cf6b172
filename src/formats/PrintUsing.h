// Print-using templates of the listing: a number laid out in a field of "#" digit
// positions with optional thousands commas and decimals, with the "%" overflow forms.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// Formats a value through a template made of "#", "," and "." (for example
// "###,###" or "####,###.##"); other characters of the template are ignored.
// The result is exactly the field width unless the value overflows it, in which
// case it starts with "%" and is wider. The value is laid out by its exact
// decimal digits as stored: a float (readings) widens to a double exactly, and
// a double (the listing's totals) keeps every digit it holds.
std::string PrintUsing(std::string_view tmpl, double value);

}  // namespace wellrun
