// A wildcard pattern for 8.3 file names, such as "*.TXT": within the base
// name and within the extension, "*" stands for any run of characters and
// "?" for any one character; letters match without regard to case.
#pragma once

#include <string>
#include <string_view>

#include "files/ShortFileName.h"

namespace wellrun {

class NamePattern {
 public:
  // Failure{64} for a pattern that is not one 8.3 name (wildcards allowed).
  // A pattern without a dot matches only names without an extension.
  explicit NamePattern(std::string_view pattern);

  bool Matches(const ShortName& name) const;

 private:
  std::string base_;
  std::string extension_;
};

}  // namespace wellrun
