// Print-using templates of the listing: a number laid out in a field of "#" digit
// positions with optional thousands commas and decimals, with the "%" overflow forms.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// Formats a value through a template made of "#", "," and "." (for example
// "###,###" or "####,###.##"); other characters of the template are ignored.
// The result is exactly the field width unless the value overflows it, in which
// case it starts with "%" and is wider.
std::string PrintUsing(std::string_view tmpl, float value);

}  // namespace wellrun
