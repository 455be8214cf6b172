// ASCII helpers for the program's 8-bit texts: letter case, and the one rule
// by which a typed answer counts as yes.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

// The letter in upper case; every other byte as it is (code-page-437 letters
// above 127 are never changed).
constexpr char UpperCaseLetter(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Typed answers are upper-cased before they are compared.
inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = UpperCaseLetter(ch);
  return upper;
}

// Only "Y", in either case, counts as yes; "yes", an empty answer and every
// other text are no.
inline bool IsYes(std::string_view answer) {
  return answer.size() == 1 && UpperCaseLetter(answer[0]) == 'Y';
}

}  // namespace wellrun
