// A failure in words, as every message of the program shows it: what went
// wrong first, the failure number last in brackets.
#pragma once

#include <string>
#include <string_view>

#include "base/Failure.h"

namespace wellrun {

// A few plain words for a failure number, for a failure raised without a
// detail of its own ("file not found").
std::string_view FailureWords(int code);

// "WELL7.TXT: permission denied (failure 70)": the failure's detail, or the
// words of its number when it has none, then the number.
std::string FailureText(const Failure& failure);

// " (failure 70)": what FailureText puts after the words.
std::string FailureNumberText(int code);

}  // namespace wellrun
