#include "files/NamePattern.h"

#include "base/Failure.h"

namespace wellrun {

namespace {

constexpr std::size_t MaxBaseLength = 8;
constexpr std::size_t MaxExtensionLength = 3;

bool IsPatternCharacter(char c) { return c == '*' || c == '?' || IsShortNameCharacter(c); }

bool AllPatternCharacters(std::string_view part) {
  for (char c : part) {
    if (!IsPatternCharacter(c)) return false;
  }
  return true;
}

// Matches one part of a name against one part of a pattern; "*" may take any
// run of characters, found by going back to the last "*" on a mismatch.
bool PartMatches(std::string_view pattern, std::string_view text) {
  std::size_t p = 0;
  std::size_t t = 0;
  std::size_t starAt = std::string_view::npos;
  std::size_t starText = 0;
  while (t < text.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      starAt = p++;
      starText = t;
    } else if (p < pattern.size() &&
               (pattern[p] == '?' || SameFileName(pattern.substr(p, 1), text.substr(t, 1)))) {
      ++p;
      ++t;
    } else if (starAt != std::string_view::npos) {
      p = starAt + 1;
      t = ++starText;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

NamePattern::NamePattern(std::string_view pattern) {
  const std::size_t dot = pattern.find('.');
  const std::string_view base = pattern.substr(0, dot);
  std::string_view extension;
  if (dot != std::string_view::npos) {
    extension = pattern.substr(dot + 1);
    if (extension.empty() || extension.find('.') != std::string_view::npos) {
      throw Failure{FailureCode::BadFileName};
    }
  }
  if (base.empty() || base.size() > MaxBaseLength || extension.size() > MaxExtensionLength ||
      !AllPatternCharacters(base) || !AllPatternCharacters(extension)) {
    throw Failure{FailureCode::BadFileName};
  }
  base_ = base;
  extension_ = extension;
}

bool NamePattern::Matches(const ShortName& name) const {
  return PartMatches(base_, name.base) && PartMatches(extension_, name.extension);
}

}  // namespace wellrun
