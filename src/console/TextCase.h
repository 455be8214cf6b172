// Upper-casing of typed answers before they are compared.
#pragma once

#include <string>
#include <string_view>

namespace wellrun {

inline std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return upper;
}

}  // namespace wellrun
