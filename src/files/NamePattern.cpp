/*
 * Parses a wildcard pattern into a base part and an extension part, under the same dot and length
 * rules as 8.3 names but also allowing "*" and "?". A ShortName matches when its base matches the
 * base part and its extension matches the extension part, each checked on its own by a
 * backtracking matcher.
 */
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
  // starAt is the last "*" seen and starText the text position it was last tried from; on a
  // mismatch the star takes one more character. For "D*1" against "DATA1", the star first takes
  // nothing, then "A", "AT" and "ATA", after which '1' matches and the pattern is used up.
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

namespace {

Failure BadPattern(std::string_view pattern, const char* why) {
  return {FailureCode::BadFileName,
          std::string(pattern) + ": not a pattern of 8.3 names (" + why + ")"};
}

}  // namespace

NamePattern::NamePattern(std::string_view pattern) {
  const std::size_t dot = pattern.find('.');
  const std::string_view base = pattern.substr(0, dot);
  std::string_view extension;
  if (dot != std::string_view::npos) {
    extension = pattern.substr(dot + 1);
    // A pattern ending in a dot, such as "DATA.", is refused rather than read as having no
    // extension.
    if (extension.empty()) throw BadPattern(pattern, "nothing after the dot");
    if (extension.find('.') != std::string_view::npos)
      throw BadPattern(pattern, "more than one dot");
  }
  if (base.empty()) throw BadPattern(pattern, "nothing before the dot");
  // Lengths count wildcards as characters, so "*" uses one of the eight places before the dot.
  if (base.size() > MaxBaseLength)
    throw BadPattern(pattern, "more than 8 characters before the dot");
  if (extension.size() > MaxExtensionLength) {
    throw BadPattern(pattern, "more than 3 characters after the dot");
  }
  if (!AllPatternCharacters(base) || !AllPatternCharacters(extension)) {
    throw BadPattern(pattern, "a character no 8.3 name holds");
  }
  base_ = base;
  extension_ = extension;
}

bool NamePattern::Matches(const ShortName& name) const {
  return PartMatches(base_, name.base) && PartMatches(extension_, name.extension);
}

}  // namespace wellrun
